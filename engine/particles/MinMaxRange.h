#pragma once

#include "engine/math/MathUtil.h"

namespace engine {

// A start value picked per particle between two bounds (equal bounds give a constant).
struct MinMaxRange {
    float Min = 0.0f;
    float Max = 0.0f;

    constexpr MinMaxRange() = default;
    constexpr MinMaxRange(float constant) : Min(constant), Max(constant) {}
    constexpr MinMaxRange(float min, float max) : Min(min), Max(max) {}

    // t in [0, 1] picks the value.
    constexpr float Evaluate(float t) const { return MathUtil::LerpUnclamped(Min, Max, t); }
};

} // namespace engine
