#pragma once

namespace engine {

// One of nine points of a rectangle, for placing content inside it.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

} // namespace engine
