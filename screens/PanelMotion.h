#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class AnimatorController;
}

namespace UITemplate {

// Gives its panel's animator the usual show and hide clips or, with reduced motion, their
// cross-fade twins (the same triggers and lengths, opacity only), each time the panel is switched
// on, so a change of the choice holds from the next screen on.
class PanelMotion : public engine::Component {
public:
    // Set in the scene.
    std::shared_ptr<const engine::AnimatorController> _usual;
    std::shared_ptr<const engine::AnimatorController> _reduced;

protected:
    void OnEnable() override;
};

} // namespace UITemplate
