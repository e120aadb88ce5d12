#include "screens/PanelMotion.h"

#include "engine/anim/Animator.h"
#include "screens/AccessibilitySettings.h"

namespace UITemplate {

void PanelMotion::OnEnable() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) return;
    const auto& wanted = AccessibilitySettings::ReducedMotion() ? _reduced : _usual;
    // Setting a controller restarts it: only on a change of choice.
    if (wanted && animator->Controller() != wanted) animator->SetController(wanted);
}

} // namespace UITemplate
