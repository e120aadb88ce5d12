/*
 * Keeps pressed and hovered flags from pointer events and derives a tint from them on request.
 * Nothing is written to the graphic, so a state change shows the next time TintFor is asked.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::IsInteractable(GetSceneObject()); }

Graphic* Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic.Get() : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

Color Selectable::TintMultiplier() const {
    if (!IsInteractable()) return _disabledColor;
    return IsPressed() ? _pressedColor : _normalColor;
}

Color Selectable::TintFor(const Graphic& graphic, std::span<const Selectable* const> enclosing) {
    Color tint = Color::White;
    for (auto s = enclosing.rbegin(); s != enclosing.rend(); ++s) {
        if ((*s)->IsActiveAndEnabled() && (*s)->TargetGraphic() == &graphic) tint = tint * (*s)->TintMultiplier();
    }
    return tint;
}

bool Selectable::Handles(PointerEventKind kind) const {
    // Clicks are left out, so this class does not claim them.
    return IsPressKind(kind) && kind != PointerEventKind::Click;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    // Only the press is gated; release and exit clear their flags even if interaction was turned
    // off meanwhile.
    if (IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Selectable::OnPointerEnter(const PointerEventData&) { _hovered = true; }

void Selectable::OnPointerExit(const PointerEventData&) { _hovered = false; }

void Selectable::OnDisable() {
    // Otherwise a control disabled while held would still read as pressed when enabled again.
    _pressed = false;
    _hovered = false;
}

} // namespace engine
