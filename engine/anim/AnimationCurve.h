#pragma once

#include <vector>

namespace engine {

// One key of a curve: a value at a time, with the slopes (value per second) on either side.
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

// A value over time through key frames, cubic Hermite between neighbours. Before the first key
// and after the last the curve holds the end value; between two keys at one time it steps.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys with their own tangents, in any order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight lines between the keys; their tangents are replaced.
    static AnimationCurve Linear(std::vector<Keyframe> keys);
    // Automatic smooth tangents: flat at the ends and at turning points, so two keys ease in and
    // out and a peak does not overshoot.
    static AnimationCurve Smooth(std::vector<Keyframe> keys);

    // An empty curve is 0 everywhere.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine
