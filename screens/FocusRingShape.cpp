/*
 * Compares the navigator's focused control with the last one handled, late in each frame, and
 * picks between the ring's two looks by the control's sprite name.
 */
#include "screens/FocusRingShape.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"

namespace UITemplate {

namespace {
bool IsRound(const engine::SceneObject& control) {
    const auto* image = control.GetComponent<engine::Image>();
    return image && (image->Sprite() == "button_round" || image->Sprite() == "circle");
}
} // namespace

void FocusRingShape::LateUpdate() {
    engine::SceneObject* focused = _navigator ? _navigator->Focused() : nullptr;
    // Losing focus changes nothing, so the ring keeps its last shape.
    if (!focused || focused == _shapedFor.Get()) return;
    _shapedFor = focused;
    const bool round = IsRound(*focused);
    if (_round) _round->SetActive(round);
    if (_rounded) _rounded->SetActive(!round);
}

} // namespace UITemplate
