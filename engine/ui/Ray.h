#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A line through Origin along Direction (not normalised).
struct Ray {
    Vector3 Origin;
    Vector3 Direction;

    constexpr Vector3 PointAt(float t) const { return Origin + Direction * t; }
};

} // namespace engine
