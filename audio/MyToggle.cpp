/*
 * Shows a toggle's state through whichever graphics the scene has set.
 */
#include "audio/MyToggle.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace UITemplate {

void MyToggle::OnValueChanged() {
    // A missing toggle counts as off.
    const bool on = _toggle && _toggle->IsOn();
    const engine::Color color = on ? _activeColor : _disableColor;
    if (_iconText) _iconText->SetColor(color);
    if (_iconImage) _iconImage->SetColor(color);
    if (_activeStateImage) _activeStateImage->SetEnabled(on);
    if (_disableStateImage) _disableStateImage->SetEnabled(!on);
}

// Brings the graphics up to date without waiting for a change.
void MyToggle::OnEnable() { OnValueChanged(); }

} // namespace UITemplate
