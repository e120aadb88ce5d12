/*
 * Drives an Animator frame by frame and checks when it changes state, what its clips write to
 * scene objects and when clip events fire. Tests build clips and states by hand, join them in a
 * controller and pass that to Animated, which puts the Animator on a new object. A trigger on an
 * active object is tried as soon as it is set, while playback, exits and events advance with Tick.
 * Frames of 1/8 s keep play times exact, so many checks can use plain equality.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>

#include "AnimScene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// Grows the scale evenly from 0 to 1, so it equals the share of the clip played. The empty path
// means the animator's own object. The clip is returned non-const so that a test can still add
// curves or events.
std::shared_ptr<AnimationClip> ScaleClip(const char* name, float length, bool loop = false) {
    auto clip = std::make_shared<AnimationClip>(name, length, loop);
    clip->AddCurve("", AnimatedProperty::LocalScale, AnimationCurve::Linear({{0, 0}, {length, 1}}));
    return clip;
}

class AnimatorTest : public AnimScene {
protected:
    // Children and components that a clip addresses may be added after this call, as long as they
    // exist before the first Tick. The name Panel also appears in the expected log lines.
    Animator* Animated(std::shared_ptr<const AnimatorController> controller) {
        SceneObject* object = scene.CreateObject("Panel");
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }
};

struct Timing {
    float Length;
    float Speed;
    int Frames; // length / speed in frames
};

class AnimatorTimingTest : public AnimatorTest, public ::testing::WithParamInterface<Timing> {};

// SetTrigger enters Show at once, at time 0. With length 0.75 and speed 0.5 the clip needs 1.5 s,
// or 12 frames: after the eleventh the time is still below 1, after the twelfth it is exactly 1.
// Nothing leads out of Show, so the state stays and its time runs on past 1.
TEST_P(AnimatorTimingTest, TriggerEntersStateThatHasPlayedThroughAfterLengthOverSpeed) {
    const Timing& t = GetParam();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Idle"}).AddState({"Show", ScaleClip("Show", t.Length), t.Speed});
    controller->AddAnyStateTransition("show", "Show");
    Animator* animator = Animated(controller);
    Tick();
    animator->SetTrigger("show");
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    EXPECT_EQ(animator->CurrentStateNormalizedTime(), 0.0f);
    Tick(t.Frames - 1);
    EXPECT_LT(animator->CurrentStateNormalizedTime(), 1.0f);
    Tick();
    EXPECT_EQ(animator->CurrentStateNormalizedTime(), 1.0f);
    Tick();
    EXPECT_GT(animator->CurrentStateNormalizedTime(), 1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "Show");
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorTimingTest,
                         ::testing::Values(Timing{0.5f, 1.0f, 4}, Timing{1.0f, 2.0f, 4}, Timing{0.75f, 0.5f, 12}));

TEST_F(AnimatorTest, TriggerNoTransitionTakesStaysPendingUntilOneDoes) {
    auto controller = std::make_shared<AnimatorController>();
    // The state added first is the one the animator starts in.
    controller->AddState({"Hidden"}).AddState({"Shown"});
    controller->AddTransition("Hidden", "show", "Shown").AddTransition("Shown", "hide", "Hidden");
    Animator* animator = Animated(controller);
    // Hidden has no transition for hide, so the trigger waits instead of being lost.
    animator->SetTrigger("hide");
    Tick(3);
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    animator->SetTrigger("show");
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
    // The early "hide" is taken in the next frame: one transition at a time.
    Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");
    // Taking a transition uses its trigger up; a leftover show would swing the state back to Shown
    // here.
    Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Hidden");

    animator->SetTrigger("hide");
    // Withdraws the pending hide, so nothing takes the state out of Shown in the two frames that
    // follow.
    animator->ResetTrigger("hide");
    animator->SetTrigger("show");
    Tick(2);
    EXPECT_EQ(animator->CurrentStateName(), "Shown");
}

class AnimatorActivationTest : public AnimatorTest, public ::testing::WithParamInterface<bool> {};

// A panel is activated and shown in one frame; it must not be drawn in its resting layout first.
TEST_P(AnimatorActivationTest, TriggerOnAPanelActivatedThisFrameWritesTheFirstFrameAtOnce) {
    // In one of the two orders the trigger arrives while the panel is still inactive and has to
    // survive until activation.
    const bool triggerFirst = GetParam();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Idle"}).AddState({"Show", ScaleClip("Show", 0.5f)});
    controller->AddAnyStateTransition("show", "Show");
    Animator* animator = Animated(controller);
    SceneObject& panel = animator->GetSceneObject();
    panel.SetActive(false);
    Tick();
    if (triggerFirst) animator->SetTrigger("show");
    panel.SetActive(true);
    if (!triggerFirst) animator->SetTrigger("show");
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    // No Tick lies between activation and this check, so the clip's value at time 0 must already
    // be written.
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vector3::Zero);
    Tick(4);
    EXPECT_EQ(animator->CurrentStateNormalizedTime(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorActivationTest, ::testing::Bool(),
                         [](const auto& test) { return std::string(test.param ? "TriggerFirst" : "ActivateFirst"); });

TEST_F(AnimatorTest, ExitTransitionFollowsOnceTheClipHasPlayedThrough) {
    auto controller = std::make_shared<AnimatorController>();
    // The last field names the state to enter after the clip. A length of 0.5 s is four frames,
    // and the fourth already ends in Idle.
    controller->AddState({"FirstShow", ScaleClip("FirstShow", 0.5f), 1.0f, "Idle"}).AddState({"Idle"});
    Animator* animator = Animated(controller);
    Tick(3);
    EXPECT_EQ(animator->CurrentStateName(), "FirstShow");
    Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ClipWritesScaleAlphaPositionAndRotationOnItsTargets) {
    auto clip = std::make_shared<AnimationClip>("Show", 1.0f);
    // Paths are child names below the animator's object, joined by slashes.
    clip->AddCurve("", AnimatedProperty::LocalScale, AnimationCurve::Linear({{0, 0}, {1, 1}}))
        .AddCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear({{0, 0}, {1, 1}}))
        .AddCurve("Content", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve::Linear({{0, 0}, {1, 90}}))
        .AddCurve("Content/Title", AnimatedProperty::AnchoredPositionY, AnimationCurve::Linear({{0, 100}, {1, 0}}))
        .AddCurve("Content/Title", AnimatedProperty::GraphicAlpha, AnimationCurve::Linear({{0, 0}, {1, 1}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Show", clip});
    Animator* animator = Animated(controller);
    SceneObject& panel = animator->GetSceneObject();
    auto* group = panel.AddComponent<CanvasGroup>();
    SceneObject* content = scene.CreateObject("Content", &panel);
    SceneObject* title = scene.CreateObject("Title", content);
    // No curve drives X, so it must still be 7 afterwards, just as the image keeps its red of 0.2
    // while its alpha changes.
    title->GetTransform().SetAnchoredPosition({7, 0});
    auto* image = title->AddComponent<Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});

    Tick(4);
    EXPECT_TRUE(Vector3::Approximately(panel.GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f);
    EXPECT_NEAR(content->GetTransform().LocalEulerAngles().Z, 45.0f, 1e-3f);
    EXPECT_TRUE(Vector2::Approximately(title->GetTransform().AnchoredPosition(), {7, 50}));
    EXPECT_EQ(image->GetColor().R, 0.2f);
    EXPECT_NEAR(image->GetColor().A, 0.5f, 1e-5f);

    // Past the end the last frame holds.
    Tick(8);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vector3::One);
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_NEAR(content->GetTransform().LocalEulerAngles().Z, 90.0f, 1e-3f);
    EXPECT_EQ(title->GetTransform().AnchoredPosition().Y, 0.0f);
    EXPECT_TRUE(Log::TakeNew().empty());
}

// Two curves fail, one for want of the object and one for want of the component. Each is reported
// once although four frames run, and the valid scale curve plays on.
TEST_F(AnimatorTest, MissingTargetIsLoggedOncePerStart) {
    auto clip = ScaleClip("Show", 1.0f);
    clip->AddCurve("Nowhere", AnimatedProperty::LocalScaleX, AnimationCurve::Linear({{0, 0}, {1, 1}}))
        .AddCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear({{0, 0}, {1, 1}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Show", clip});
    Animator* animator = Animated(controller);
    Tick(4);
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string>{"Animation clip 'Show' on 'Panel': no object at 'Nowhere'",
                                                        "Animation clip 'Show' on 'Panel': no canvas group at ''"}));
    EXPECT_NEAR(animator->GetTransform().LocalScale().X, 0.5f, 1e-5f);
}

struct EventCase {
    const char* Name;
    bool Loop;
    float EventTime;
    bool ByName;
    int Frames;
    int ExpectedCalls;
};

class AnimatorEventTest : public AnimatorTest, public ::testing::WithParamInterface<EventCase> {};

// A looping clip played for 24 frames covers 3 s, so an event at 0.5 is met at 0.5, 1.5 and 2.5.
// An event at 0 fires at the start, at 1 and at 2; 23 frames stop at 2.875, just short of a fourth
// call.
TEST_P(AnimatorEventTest, EventFiresOncePerPass) {
    const EventCase& c = GetParam();
    int calls = 0;
    auto clip = ScaleClip("Spin", 1.0f, c.Loop);
    if (c.ByName) {
        clip->AddEvent({c.EventTime, nullptr, "Ping"});
    } else {
        clip->AddEvent({c.EventTime, [&] { ++calls; }});
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Spin", clip});
    Animator* animator = Animated(controller);
    // Registered in both variants; an event with its own callback carries no name, so it is not
    // counted twice.
    animator->RegisterEventReceiver("Ping", [&] { ++calls; });
    Tick(c.Frames);
    EXPECT_EQ(calls, c.ExpectedCalls);
}

// Frames of 1/8 s over a 1 s clip; an event is met when the play head reaches it.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorEventTest,
                         ::testing::Values(EventCase{"OnceBeforeIt", false, 0.5f, false, 3, 0},
                                           EventCase{"OnceReachingIt", false, 0.5f, false, 4, 1},
                                           EventCase{"OnceLongAfter", false, 0.5f, true, 40, 1},
                                           EventCase{"OnceAtTheEnd", false, 1.0f, true, 8, 1},
                                           EventCase{"LoopThreePasses", true, 0.5f, true, 24, 3},
                                           EventCase{"LoopAtStartEveryPass", true, 0.0f, false, 23, 3}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(AnimatorTest, EventCanSetTheTriggerThatLeavesItsState) {
    auto clip = ScaleClip("Show", 1.0f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Show", clip}).AddState({"Idle"});
    controller->AddTransition("Show", "done", "Idle");
    Animator* animator = Animated(controller);
    // Added after the controller was set, because the callback needs the animator. The state holds
    // the same clip object, so the event still plays.
    clip->AddEvent({0.25f, [animator] { animator->SetTrigger("done"); }});
    Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Show");
    // The play head reaches 0.25 in this second frame, and the trigger set by the event is taken
    // before the frame ends.
    Tick();
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

struct ModeCase {
    AnimatorUpdateMode Mode;
    float Expected;
};

class AnimatorUpdateModeTest : public AnimatorTest, public ::testing::WithParamInterface<ModeCase> {};

// Four frames of 1/8 s are half of the 1 s clip, so unscaled time gives 0.5, while scaled time
// stays at 0.
TEST_P(AnimatorUpdateModeTest, OnlyUnscaledTimeRunsWhileTheGameIsPaused) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Show", ScaleClip("Show", 1.0f)});
    Animator* animator = Animated(controller);
    animator->SetUpdateMode(GetParam().Mode);
    Time::SetTimeScale(0);
    Tick(4);
    EXPECT_EQ(animator->CurrentStateNormalizedTime(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorUpdateModeTest,
                         ::testing::Values(ModeCase{AnimatorUpdateMode::Normal, 0.0f},
                                           ModeCase{AnimatorUpdateMode::UnscaledTime, 0.5f}));

} // namespace
