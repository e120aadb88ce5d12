#pragma once

#include <cstdint>

namespace soundgen {

// A small deterministic noise source (linear congruential): the same seed, the same hiss.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed) {}

    // Uniform in [-1, 1).
    double Next() {
        _state = _state * 1664525u + 1013904223u;
        return static_cast<double>(_state >> 8) / 8388608.0 - 1.0;
    }

private:
    std::uint32_t _state;
};

}  // namespace soundgen
