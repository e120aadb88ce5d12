/*
 * Evaluates a value over time from keys that are sorted once, at construction. Linear and Smooth
 * go through that constructor first, because they derive tangents from neighbouring keys, and
 * Evaluate relies on the same order for its binary search.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

namespace {
// Keys at the same time give slope 0 instead of a division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
    const float span = b.Time - a.Time;
    return span > 0.0f ? (b.Value - a.Value) / span : 0.0f;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys at one time keep their given order, which decides the values before and
    // after a step.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    auto& k = curve._keys;
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        const float slope = Slope(k[i], k[i + 1]);
        k[i].OutTangent = slope;
        k[i + 1].InTangent = slope;
    }
    return curve;
}

AnimationCurve AnimationCurve::Smooth(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    auto& k = curve._keys;
    for (size_t i = 0; i < k.size(); ++i) {
        float tangent = 0.0f;
        if (i > 0 && i + 1 < k.size()) {
            const float before = k[i].Value - k[i - 1].Value;
            const float after = k[i + 1].Value - k[i].Value;
            // A turning point stays flat; elsewhere the slope runs from neighbour to neighbour.
            if (before * after > 0.0f) tangent = Slope(k[i - 1], k[i + 1]);
        }
        k[i].InTangent = tangent;
        k[i].OutTangent = tangent;
    }
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // Finds the first key strictly after time. The two checks above guarantee that it exists and
    // has a predecessor.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.Time - a.Time; // positive: a is at or before time, b after it
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per second while s runs from 0 to 1, hence the factor span. Flat keys 0 and 10
    // give 5 halfway, but about 1.56 at a quarter.
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

} // namespace engine
