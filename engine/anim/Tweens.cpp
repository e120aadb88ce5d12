/*
 * Builds tweens and hands them to the runner of the target's scene, which advances them from its
 * own update. Starting a tween leaves earlier ones on the same target in place, so a caller that
 * wants to replace them cancels first.
 */
#include "engine/anim/Tweens.h"

#include "engine/anim/TweenRunner.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Tweens::ScaleTo(SceneObject& target, Vector3 scale, float duration, TweenOptions options) {
    TweenRunner::Of(target.GetScene()).Add(Tween::Scale(target, scale, duration, std::move(options)));
}

void Tweens::RotateZTo(SceneObject& target, float degrees, float duration, TweenOptions options) {
    TweenRunner::Of(target.GetScene()).Add(Tween::RotationZ(target, degrees, duration, std::move(options)));
}

void Tweens::AlphaTo(CanvasGroup& group, float alpha, float duration, TweenOptions options) {
    TweenRunner::Of(group.GetSceneObject().GetScene()).Add(Tween::Alpha(group, alpha, duration, std::move(options)));
}

void Tweens::Cancel(const SceneObject& target) {
    // Find rather than Of, so that cancelling does not create a runner.
    if (TweenRunner* runner = TweenRunner::Find(target.GetScene())) runner->Cancel(target);
}

bool Tweens::IsTweening(const SceneObject& target) {
    const TweenRunner* runner = TweenRunner::Find(target.GetScene());
    return runner && runner->IsTweening(target);
}

} // namespace engine
