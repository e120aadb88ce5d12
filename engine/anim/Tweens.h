#pragma once

#include "engine/anim/Tween.h"
#include "engine/math/Vector3.h"

namespace engine {

class CanvasGroup;
class SceneObject;

// Starts tweens on the runner of the target's scene. A tween stops silently when its target is
// destroyed. Two tweens on one property both write it; the one started later wins.
class Tweens {
public:
    static void ScaleTo(SceneObject& target, Vector3 scale, float duration, TweenOptions options = {});
    // To an angle about Z in degrees, continuing from the current one: 0 to 720 spins twice.
    static void RotateZTo(SceneObject& target, float degrees, float duration, TweenOptions options = {});
    static void AlphaTo(CanvasGroup& group, float alpha, float duration, TweenOptions options = {});

    // Stops every tween on the object, those on its canvas groups included, without calling
    // their completion callbacks.
    static void Cancel(const SceneObject& target);
    static bool IsTweening(const SceneObject& target);
};

} // namespace engine
