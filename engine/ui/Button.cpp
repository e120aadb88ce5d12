/*
 * Passes a click on to OnClick only while interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) OnClick.Raise();
}

} // namespace engine
