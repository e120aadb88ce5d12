/*
 * Sorts the keys once on construction, so Evaluate can stop at the first key not before t.
 */
#include "engine/math/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Stable, so keys sharing a time keep their given order and make a hard step in the blend.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

Color Gradient::Evaluate(float t) const {
    if (_keys.empty()) return Color::White;
    if (t <= _keys.front().Time) return _keys.front().Value;
    for (size_t i = 1; i < _keys.size(); ++i) {
        const Key& next = _keys[i];
        if (t > next.Time) continue;
        const Key& previous = _keys[i - 1];
        return Color::Lerp(previous.Value, next.Value, MathUtil::InverseLerp(previous.Time, next.Time, t));
    }
    return _keys.back().Value;
}

} // namespace engine
