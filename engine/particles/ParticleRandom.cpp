#include "engine/particles/ParticleRandom.h"

namespace engine {

void ParticleRandom::Seed(uint32_t seed) { _state = seed; }

// splitmix64: every seed, zero included, starts a full-period sequence.
uint32_t ParticleRandom::NextBits() {
    _state += 0x9E3779B97F4A7C15ull;
    uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

float ParticleRandom::Value() { return static_cast<float>(NextBits() >> 8) / static_cast<float>((1u << 24) - 1); }

} // namespace engine
