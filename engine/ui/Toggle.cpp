/*
 * Keeps an on/off value and mirrors it in whether the checkmark's object is active.
 */
#include "engine/ui/Toggle.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    // Raised last, so listeners see the new value and checkmark; one that sets the same value
    // again returns early instead of recursing.
    OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    assert((!checkmark || &checkmark->GetSceneObject() != &GetSceneObject()) && "the checkmark needs an object of its own");
    _checkmark = checkmark;
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (Graphic* checkmark = _checkmark.Get()) checkmark->GetSceneObject().SetActive(_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

} // namespace engine
