/*
 * Carries three on/off choices between the window's switches and the stored settings. Enabling
 * copies the settings into the switches; a tap goes the other way, flipping the switch first and
 * then storing the state it shows.
 */
#include "screens/AccessibilityManager.h"

#include "engine/ui/Toggle.h"
#include "screens/AccessibilitySettings.h"

namespace UITemplate {

namespace {
// Flips the switch and hands its new state to the setting.
void Flip(const engine::Ref<engine::Toggle>& toggle, void (*store)(bool)) {
    engine::Toggle* live = toggle.Get();
    // With no live switch the tap ends here, so the setting stays as it was too.
    if (!live) return;
    live->SetIsOn(!live->IsOn());
    // Reads the state back after the flip, so what is stored follows the switch rather than the
    // earlier setting.
    store(live->IsOn());
}

void Show(const engine::Ref<engine::Toggle>& toggle, bool on) {
    if (engine::Toggle* live = toggle.Get()) live->SetIsOn(on);
}
} // namespace

void AccessibilityManager::OnEnable() {
    Show(_shapesToggle, AccessibilitySettings::ShapesOnCells());
    Show(_contrastToggle, AccessibilitySettings::HighContrast());
    Show(_motionToggle, AccessibilitySettings::ReducedMotion());
}

void AccessibilityManager::ToggleShapes() { Flip(_shapesToggle, &AccessibilitySettings::SetShapesOnCells); }
void AccessibilityManager::ToggleHighContrast() { Flip(_contrastToggle, &AccessibilitySettings::SetHighContrast); }
void AccessibilityManager::ToggleReducedMotion() { Flip(_motionToggle, &AccessibilitySettings::SetReducedMotion); }

} // namespace UITemplate
