#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Toggle;
}

namespace UITemplate {

// The accessibility choices' switches: shown as stored when the window opens, each written to the
// store at the tap that flips it.
class AccessibilityManager : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Toggle> _shapesToggle;
    engine::Ref<engine::Toggle> _contrastToggle;
    engine::Ref<engine::Toggle> _motionToggle;

    void ToggleShapes();
    void ToggleHighContrast();
    void ToggleReducedMotion();

protected:
    void OnEnable() override;
};

} // namespace UITemplate
