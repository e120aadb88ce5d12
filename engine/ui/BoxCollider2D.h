#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A pointer target without a graphic: a box in the object's plane, centred on its rect and moved
// by Offset. OnPress fires when the pointer goes down on it, OnRelease when that press ends,
// wherever the pointer is then.
class BoxCollider2D : public Component, public PointerHandler {
public:
    Event<> OnPress;
    Event<> OnRelease;

    // Unset: the box follows the rect's size.
    std::optional<Vector2> Size() const { return _size; }
    void SetSize(std::optional<Vector2> size) { _size = size; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    // The box in the object's local space.
    Rect LocalBox() const;

    bool Handles(PointerEventKind kind) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    std::optional<Vector2> _size;
    Vector2 _offset{};
};

} // namespace engine
