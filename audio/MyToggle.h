#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace UITemplate {

// Mirrors a toggle's state on its icon colours and on a pair of state images.
class MyToggle : public engine::Component {
public:
    // Scene set-up. The icon text is any graphic, so a text component fits once there is one.
    void SetIconText(engine::Graphic* iconText) { _iconText = iconText; }
    void SetIconImage(engine::Image* iconImage) { _iconImage = iconImage; }
    void SetActiveColor(engine::Color color) { _activeColor = color; }
    void SetDisableColor(engine::Color color) { _disableColor = color; }
    void SetActiveStateImage(engine::Image* image) { _activeStateImage = image; }
    void SetDisableStateImage(engine::Image* image) { _disableStateImage = image; }
    void SetToggle(engine::Toggle* toggle) { _toggle = toggle; }

    // Meant to be bound to the toggle's value-changed event by the scene.
    void OnValueChanged();

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::Graphic> _iconText;
    engine::Ref<engine::Image> _iconImage;
    engine::Color _activeColor = engine::Color::White;
    engine::Color _disableColor = engine::Color::White;
    engine::Ref<engine::Image> _activeStateImage;
    engine::Ref<engine::Image> _disableStateImage;
    engine::Ref<engine::Toggle> _toggle;
};

} // namespace UITemplate
