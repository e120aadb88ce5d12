#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Process-wide seeded random numbers, with distributions of our own so that a seed gives the
// same game on every standard library.
class Random {
public:
    static void InitState(uint64_t seed);
    // Back to the state the process starts with.
    static void Reset() { _generator.seed(DefaultSeed); }
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive for an empty range.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1].
    static float Value();

private:
    static uint32_t NextBits();
    static constexpr uint32_t DefaultSeed = 12345u;
    static inline std::mt19937 _generator{DefaultSeed};
};

} // namespace engine
