#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// What a pointer handler is told, in screen pixels with the origin at the bottom-left.
struct PointerEventData {
    Vector2 Position;
    // Where the pointer went down for the press this event belongs to.
    Vector2 PressPosition;
    // Scroll events: wheel notches, positive up and to the right.
    Vector2 ScrollDelta{};
};

} // namespace engine
