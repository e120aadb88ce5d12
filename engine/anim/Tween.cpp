/*
 * Moves one property from the value it has when the delay ends to a goal. A static maker sets the
 * goal, then each Advance checks the target, adds the frame's time, reads the start value once and
 * writes the eased value. Reading the start late lets a delayed tween continue from wherever the
 * property is by then.
 */
#include "engine/anim/Tween.h"

#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {
float Eased(Ease ease, float t) {
    switch (ease) {
    // Halfway through, at t = 0.5, this gives 1 - 0.5 * 0.5 = 0.75.
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::Linear: return t;
    }
    return t;
}
} // namespace

Tween::Tween(Property property, SceneObject& object, float duration, TweenOptions options)
    : _property(property), _object(&object), _duration(duration), _options(std::move(options)) {
    assert(duration >= 0.0f && _options.Delay >= 0.0f && "a tween's duration and delay cannot be negative");
}

Tween Tween::Scale(SceneObject& target, Vector3 goal, float duration, TweenOptions options) {
    Tween tween(Property::Scale, target, duration, std::move(options));
    tween._goalScale = goal;
    return tween;
}

Tween Tween::RotationZ(SceneObject& target, float degrees, float duration, TweenOptions options) {
    Tween tween(Property::RotationZ, target, duration, std::move(options));
    tween._goalValue = degrees;
    return tween;
}

Tween Tween::Alpha(CanvasGroup& group, float alpha, float duration, TweenOptions options) {
    Tween tween(Property::Alpha, group.GetSceneObject(), duration, std::move(options));
    tween._group = &group;
    tween._goalValue = alpha;
    return tween;
}

// The group can be gone while its object lives, so alpha needs both; the other properties leave
// the group unset.
bool Tween::TargetAlive() const { return _object && (_property != Property::Alpha || _group); }

void Tween::ReadStart() {
    const Transform& transform = _object->GetTransform();
    switch (_property) {
    case Property::Scale: _startScale = transform.LocalScale(); break;
    case Property::RotationZ:
        _startAngles = transform.LocalEulerAngles();
        _startValue = _startAngles.Z;
        break;
    case Property::Alpha: _startValue = _group->Alpha(); break;
    }
}

void Tween::Write(float progress) {
    Transform& transform = _object->GetTransform();
    switch (_property) {
    case Property::Scale: transform.SetLocalScale(Vector3::LerpUnclamped(_startScale, _goalScale, progress)); break;
    case Property::RotationZ:
        // X and Y are written back as read at the start, so changes made to them during the tween
        // are overwritten.
        transform.SetLocalEulerAngles(
            {_startAngles.X, _startAngles.Y, MathUtil::LerpUnclamped(_startValue, _goalValue, progress)});
        break;
    case Property::Alpha: _group->SetAlpha(MathUtil::LerpUnclamped(_startValue, _goalValue, progress)); break;
    }
}

Tween::Step Tween::Advance() {
    if (!TargetAlive()) return Step::TargetGone;
    _elapsed += _options.UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (_elapsed < _options.Delay) return Step::Running;
    if (!_started) {
        ReadStart();
        _started = true;
    }
    // With delay 0.2, duration 0.5 and 0.45 elapsed, t is 0.25 / 0.5 = 0.5. A zero duration goes
    // straight to the goal, without a division by zero.
    const float t = _duration > 0.0f ? MathUtil::Clamp01((_elapsed - _options.Delay) / _duration) : 1.0f;
    Write(Eased(_options.Easing, t));
    return t >= 1.0f ? Step::Finished : Step::Running;
}

} // namespace engine
