/*
 * Runs tweens on a scene object in ticks of 0.125 s and checks the values written, the completion
 * calls and the ways a tween can end early. A test starts tweens, advances frames, then reads the
 * transform or canvas group back. A shared counter records completions, so a cancelled or orphaned
 * tween shows up as a count that stays at zero.
 */
#include "engine/anim/Tweens.h"

#include <gtest/gtest.h>

#include "AnimScene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

using namespace engine;

namespace {

class TweenTest : public AnimScene {
protected:
    SceneObject* target = scene.CreateObject("Icon");
    int completions = 0;
    // Replaces any OnComplete already in options. The callback captures the fixture, so it must
    // not run after the fixture is gone.
    TweenOptions Counting(TweenOptions options = {}) {
        options.OnComplete = [this] { ++completions; };
        return options;
    }
};

TEST_F(TweenTest, ScaleEasesOutToItsTargetAndCompletesOnce) {
    Tweens::ScaleTo(*target, {2, 2, 2}, 0.5f, Counting());
    Tick(2);
    // Halfway through the time, ease-out quad is three quarters of the way.
    EXPECT_TRUE(Vector3::Approximately(target->GetTransform().LocalScale(), {1.75f, 1.75f, 1.75f}));
    EXPECT_EQ(completions, 0);
    Tick(2);
    EXPECT_EQ(target->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsTweening(*target));
    Tick(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RotationTurnsContinuouslyPastAFullTurn) {
    Tweens::RotateZTo(*target, 720, 1.0f, {.Easing = Ease::Linear});
    // 720 degrees in one second is 90 degrees a tick. A shortest-path blend would not move at all,
    // since 720 degrees is the same orientation as the start.
    for (const float degrees : {90.0f, 180.0f, 270.0f, 360.0f, 450.0f}) {
        Tick(1);
        EXPECT_TRUE(Quaternion::Approximately(target->GetTransform().LocalRotation(), Quaternion::Euler(0, 0, degrees), 1e-4f))
            << degrees;
    }
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItEnds) {
    Tweens::AlphaTo(*target->AddComponent<CanvasGroup>(), 0.0f, 0.5f, {.Delay = 0.25f, .Easing = Ease::Linear});
    Tick();
    // Changed during the delay: the tween must take its start from here. After four ticks, 0.25 s
    // of its 0.5 s have run, so 0.5 has fallen to 0.25.
    target->GetComponent<CanvasGroup>()->SetAlpha(0.5f);
    Tick(3);
    EXPECT_FLOAT_EQ(target->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
}

TEST_F(TweenTest, UnscaledTweenRunsWhileThePauseHoldsAGameTimeOne) {
    SceneObject* other = scene.CreateObject("Other");
    Tweens::ScaleTo(*target, {3, 3, 3}, 0.5f, {.UnscaledTime = true});
    Tweens::ScaleTo(*other, {3, 3, 3}, 0.5f);
    Time::SetTimeScale(0);
    Tick(4);
    EXPECT_EQ(target->GetTransform().LocalScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(other->GetTransform().LocalScale(), Vector3::One);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweensWithoutCompletion) {
    SceneObject* faded = scene.CreateObject("Faded");
    auto* group = faded->AddComponent<CanvasGroup>();
    Tweens::ScaleTo(*target, {2, 2, 2}, 0.5f, Counting());
    Tweens::AlphaTo(*group, 0.0f, 0.5f, Counting());
    Tick();
    scene.Destroy(target);
    // Only the component goes here while its object lives on, so IsTweening can still be asked
    // about that object below.
    scene.DestroyImmediate(group);
    Tick(8);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tweens::IsTweening(*faded));
}

TEST_F(TweenTest, CancelStopsEveryTweenOnTheObjectWithoutCompletion) {
    auto* group = target->AddComponent<CanvasGroup>();
    Tweens::ScaleTo(*target, {2, 2, 2}, 0.5f, Counting());
    Tweens::AlphaTo(*group, 0.0f, 0.5f, Counting());
    Tick();
    ASSERT_TRUE(Tweens::IsTweening(*target));
    const Vector3 scale = target->GetTransform().LocalScale();
    Tweens::Cancel(*target);
    Tick(8);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(target->GetTransform().LocalScale(), scale);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    // The second tween is started from inside the first one's callback. Two ticks finish each, and
    // only the second one counts its completion.
    Tweens::ScaleTo(*target, {2, 2, 2}, 0.25f, {.OnComplete = [this] { Tweens::ScaleTo(*target, {1, 1, 1}, 0.25f, Counting()); }});
    Tick(4);
    EXPECT_EQ(target->GetTransform().LocalScale(), Vector3::One);
    EXPECT_EQ(completions, 1);
}

} // namespace
