#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

// Colours at points of a [0, 1] span, blended linearly between neighbours and held beyond the
// first and the last. Without keys it is white.
class Gradient {
public:
    struct Key {
        float Time = 0.0f;
        Color Value = Color::White;
    };

    Gradient() = default;
    // Keys in any order.
    explicit Gradient(std::vector<Key> keys);
    static Gradient Between(Color from, Color to) { return Gradient({{0.0f, from}, {1.0f, to}}); }

    Color Evaluate(float t) const;

private:
    std::vector<Key> _keys;
};

} // namespace engine
