/*
 * Gives the event system the collider's box and turns the down and up calls it receives into
 * events.
 */
#include "engine/ui/BoxCollider2D.h"

#include "engine/core/SceneObject.h"

namespace engine {

Rect BoxCollider2D::LocalBox() const {
    const Rect rect = GetTransform().GetRect();
    const Vector2 size = _size.value_or(rect.Size());
    const Vector2 centre = rect.Center() + _offset;
    // A 100 by 50 size centred on (10, 0) gives a box that starts at (-40, -25).
    return {centre.X - size.X * 0.5f, centre.Y - size.Y * 0.5f, size.X, size.Y};
}

bool BoxCollider2D::Handles(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up;
}

void BoxCollider2D::OnPointerDown(const PointerEventData&) { OnPress.Raise(); }

void BoxCollider2D::OnPointerUp(const PointerEventData&) { OnRelease.Raise(); }

} // namespace engine
