#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class CanvasGroup;
class SceneObject;

enum class Ease {
    OutQuad, // fast start, gentle landing
    Linear,
};

// Every field has an initialiser, so options may name only what they change: {.Delay = 0.2f}.
struct TweenOptions {
    // Seconds before it starts moving; the start value is read when it does.
    float Delay = 0.0f;
    Ease Easing = Ease::OutQuad;
    // Real time instead of game time, so the tween runs while the game is paused.
    bool UnscaledTime = false;
    // Called once, after the last value is written; not when cancelled or the target is gone.
    std::function<void()> OnComplete{};
};

// One property of one target moving from its value at the start to a goal over a duration.
class Tween {
public:
    static Tween Scale(SceneObject& target, Vector3 goal, float duration, TweenOptions options);
    // Local Euler Z in degrees, without wrapping: from 0 to 720 turns twice.
    static Tween RotationZ(SceneObject& target, float degrees, float duration, TweenOptions options);
    static Tween Alpha(CanvasGroup& group, float alpha, float duration, TweenOptions options);

    // Whether it moves the object itself or a canvas group on it.
    bool Drives(const SceneObject& object) const { return _object == &object; }

    enum class Step { Running, Finished, TargetGone };
    // Moves on by this frame's time (game or real, as the options say) and writes the value.
    Step Advance();
    // The completion callback, handed over once.
    std::function<void()> TakeCompletion() { return std::move(_options.OnComplete); }

private:
    enum class Property { Scale, RotationZ, Alpha };

    Tween(Property property, SceneObject& object, float duration, TweenOptions options);
    bool TargetAlive() const;
    void ReadStart();
    void Write(float progress);

    Property _property;
    Ref<SceneObject> _object;
    Ref<CanvasGroup> _group;
    Vector3 _startScale;
    Vector3 _goalScale;
    // Degrees about Z, or alpha.
    float _startValue = 0.0f;
    float _goalValue = 0.0f;
    // The rotation's Euler X and Y stay as they were.
    Vector3 _startAngles;
    float _duration;
    float _elapsed = 0.0f;
    bool _started = false;
    TweenOptions _options;
};

} // namespace engine
