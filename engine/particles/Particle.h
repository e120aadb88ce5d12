#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// One live particle, in the system's simulation space.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;       // units per second
    float Rotation = 0.0f;  // degrees about the view axis
    float AngularVelocity = 0.0f; // degrees per second
    float StartSize = 1.0f;
    Color StartColor = Color::White;
    float StartLifetime = 1.0f;     // seconds
    float RemainingLifetime = 0.0f; // seconds; the particle dies when it reaches 0
    uint32_t RandomSeed = 0;

    // 0 when born, 1 when it dies.
    float AgeFraction() const {
        if (!(StartLifetime > 0.0f)) return 1.0f;
        return MathUtil::Clamp01(1.0f - RemainingLifetime / StartLifetime);
    }
};

} // namespace engine
