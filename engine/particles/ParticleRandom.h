#pragma once

#include <cstdint>

namespace engine {

// A particle system's own random source: small, fast and fully determined by its seed, so a
// seed gives the same particles whatever else draws random numbers in the frame.
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) { Seed(seed); }

    void Seed(uint32_t seed);
    uint32_t NextBits();
    // Uniform in [0, 1].
    float Value();
    // Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    uint64_t _state = 0;
};

} // namespace engine
