/*
 * Builds the animated parts of the home screen: the panel's show clips with timed events, the
 * floating ghost, the tappable star and the pop-in of the two start buttons. BuildHomeIntroduction
 * is the entry point and joins them through HomeUiManager, which receives the ghost's controller
 * and the start buttons' controller. Timing lives in the clips, whose named events mark when each
 * part is due. The animator controllers are built once, on first use, and then shared as const
 * objects, so a change to one reaches every animator that uses it.
 */
#include "app/scene/HomeIntroduction.h"

#include <memory>

#include "app/scene/Palette.h"
#include "app/scene/UiKit.h"
#include "effects/GhostAnimatorController.h"
#include "effects/UIParticleSystem.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/OutOfFocusOrder.h"
#include "screens/HomeUiManager.h"
#include "screens/StarEasterEggCollection.h"
#include "screens/StartButtonsController.h"

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimationEvent;
using engine::Keyframe;

// Seconds into the first showing: the ghost flies while the panel fades in, the buttons follow
// as it settles, and screen changes wait for the end.
constexpr float ButtonsAt = 1.55f;
// The value comes from the header because the home panel also delays its first how-to-play popup
// by it. Changing it there moves both together.
constexpr float IntroductionSeconds = HomeIntroductionSeconds;

// With scaling false, the cross-fades of reduced motion; the events are the same.
std::shared_ptr<const engine::AnimatorController> MakeHomePanelController(bool scaling) {
    // The events are added before the controller is made from the clips. Their names are plain
    // strings, which the compiler cannot check against a handler, so a rename must be made on both
    // sides.
    UiKit::PanelClips clips = UiKit::MakePanelClips(IntroductionSeconds, scaling);
    clips.FirstShow->AddEvent({0.0f, {}, "SetupGhost"});
    clips.FirstShow->AddEvent({0.0f, {}, "PlayGhost"});
    clips.FirstShow->AddEvent({ButtonsAt, {}, "PlayButtonsAnimation"});
    clips.FirstShow->AddEvent({IntroductionSeconds, {}, "UnlockAnimation"});
    // Later visits: no ghost, the buttons at once (offered afresh: a game may have been saved).
    clips.Show->AddEvent({0.0f, {}, "PlayButtonsAnimation"});
    // With the present values the buttons' event comes at 1.55 s and the unlocking one at 1.7 s,
    // 0.15 s later.
    return UiKit::MakePanelController(clips);
}

// A start button: shrunk away until revealed, then it pops in.
std::shared_ptr<const engine::AnimatorController> StartButtonController() {
    // The function-local static runs this lambda on the first call, and both start buttons then
    // share the result.
    static const auto controller = [] {
        auto hidden = std::make_shared<AnimationClip>("Hidden", 0.0f);
        // A clip of no length with one key per curve is a fixed pose: scale 0 and alpha 0. No
        // transition leads back to this state, but hide ends in the same pose.
        hidden->AddCurve("", AnimatedProperty::LocalScale, AnimationCurve({Keyframe{0, 0}}));
        hidden->AddCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve({Keyframe{0, 0}}));
        auto show = std::make_shared<AnimationClip>("show", 0.32f);
        // The scale overshoots to 1.08 at 0.2 s and settles at 1 by 0.32 s. Alpha is full by 0.15
        // s, so the overshoot is seen at full strength.
        show->AddCurve("", AnimatedProperty::LocalScale,
                       AnimationCurve::Smooth({Keyframe{0, 0.4f}, Keyframe{0.2f, 1.08f}, Keyframe{0.32f, 1}}));
        show->AddCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Smooth({Keyframe{0, 0}, Keyframe{0.15f, 1}}));
        auto hide = std::make_shared<AnimationClip>("hide", 0.12f);
        hide->AddCurve("", AnimatedProperty::LocalScale, AnimationCurve::Smooth({Keyframe{0, 1}, Keyframe{0.12f, 0}}));
        hide->AddCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Smooth({Keyframe{0, 1}, Keyframe{0.12f, 0}}));
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Hidden", hidden});
        c->AddState({"show", show});
        c->AddState({"hide", hide});
        // Entry from any state lets a button be shown or hidden whichever clip it played last.
        c->AddAnyStateTransition("show", "show");
        c->AddAnyStateTransition("hide", "hide");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// The ghost's idle float, on its body so that the fly-in moves the ghost itself.
std::shared_ptr<const engine::AnimatorController> GhostFloatController() {
    static const auto controller = [] {
        // The clip loops, so the first and last keys of each curve must match or the ghost would
        // jump every 2.4 s. It rises 14 units and tilts from -3 to 3 degrees by the middle, then
        // returns.
        auto floating = std::make_shared<AnimationClip>("Float", 2.4f, true);
        floating->AddCurve("", AnimatedProperty::AnchoredPositionY,
                           AnimationCurve::Smooth({Keyframe{0, 0}, Keyframe{1.2f, 14}, Keyframe{2.4f, 0}}));
        floating->AddCurve("", AnimatedProperty::LocalEulerAnglesZ,
                           AnimationCurve::Smooth({Keyframe{0, -3}, Keyframe{1.2f, 3}, Keyframe{2.4f, -3}}));
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Float", floating});
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// The star's spin and swell; the sparkles burst at its widest.
std::shared_ptr<const engine::AnimatorController> StarController() {
    static const auto controller = [] {
        auto show = std::make_shared<AnimationClip>("show", 0.7f);
        show->AddCurve("", AnimatedProperty::LocalScale,
                       AnimationCurve::Smooth({Keyframe{0, 1}, Keyframe{0.25f, 1.7f}, Keyframe{0.7f, 1}}));
        // A full turn ends at the angle it began with, and the scale ends at 1, so the return to
        // Idle does not show.
        show->AddCurve("", AnimatedProperty::LocalEulerAnglesZ, AnimationCurve::Smooth({Keyframe{0, 0}, Keyframe{0.7f, -360}}));
        // The time must follow the scale's peak key at 0.25 s if either is moved.
        show->AddEvent({0.25f, {}, "ShowParticles"});
        auto c = std::make_shared<engine::AnimatorController>();
        c->AddState({"Idle"});
        // The last argument names the state that follows when the clip ends. Idle has no clip of
        // its own.
        c->AddState({"show", show, 1.0f, "Idle"});
        c->AddAnyStateTransition("show", "show");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

// Makes the nest, the ghost in it and the ghost's body, and returns the controller for
// HomeUiManager to hold. The offsets add up to (410, 520) from the panel's centre. At 190 wide the
// ghost spans 315 to 505 across, just beyond the right edge of the logo, which is at 300.
UITemplate::GhostAnimatorController* BuildGhost(engine::SceneObject* panel) {
    // The nest sits so that the ghost rests beside the logo, right of it and above the title; the ghost is
    // anchored at the nest's centre, as the fly-in expects.
    engine::SceneObject* nest = UiKit::Place(panel, "GhostNest", {0.5f, 0.5f}, {10, 10}, {425, 420});
    engine::SceneObject* ghost = UiKit::Place(nest, "Ghost", {0.5f, 0.5f}, {190, 190}, {-15, 100});
    auto* player = ghost->AddComponent<engine::LegacyAnimation>();
    // This clip has no curves, so playing it moves nothing.
    player->AddClip(std::make_shared<AnimationClip>("GhostNull", 0.0f));
    engine::SceneObject* body = UiKit::Fill(ghost, "Body");
    UiKit::AddImage(body, "ghost", engine::Color::White)->SetRaycastTarget(false);
    auto* floating = body->AddComponent<engine::Animator>();
    floating->SetController(GhostFloatController());
    auto* controller = ghost->AddComponent<UITemplate::GhostAnimatorController>();
    // The animator is the body's, while the controller sits on the ghost above it. The two motions
    // add up because they act on different objects.
    controller->_mainAnimator = floating;
    return controller;
}

// Makes the star as a button with its own animator, and a particle burst as its child. The star's
// image stays a raycast target, since the button needs it for taps.
void BuildStar(engine::SceneObject* panel) {
    // Beside the logo, at the height of its top sparkles.
    engine::SceneObject* star = UiKit::Place(panel, "Star", {0.5f, 0.5f}, {96, 96}, {-410, 640});
    UiKit::AddImage(star, "star", engine::Color::White);
    auto* button = star->AddComponent<engine::Button>();
    star->AddComponent<engine::OutOfFocusOrder>();
    auto* animator = star->AddComponent<engine::Animator>();
    animator->SetController(StarController());
    // Unscaled time keeps the spin running at its normal pace when the game's time scale is
    // changed or zero.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);

    engine::SceneObject* burst = UiKit::Place(star, "Burst", {0.5f, 0.5f}, {0, 0});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->SetMaxParticles(64);
    // Without this the sparkles would burst as soon as the screen is created, before any tap.
    particles->Main.PlayOnAwake = false;
    particles->Main.StartLifetime = {0.7f, 1.2f};
    particles->Main.StartSpeed = {260.0f, 620.0f};
    particles->Main.StartSize = {26.0f, 54.0f};
    particles->Main.StartRotation = {0.0f, 360.0f};
    particles->Main.StartColor = Palette::Coin;
    particles->Main.Gravity = 700.0f;
    particles->RotationOverLifetime.AngularVelocity = {-240.0f, 240.0f};
    particles->Shape.Type = engine::ParticleShapeType::Circle;
    particles->Shape.Radius = 24.0f;
    particles->ColorOverLifetime.Enabled = true;
    // The keys are fractions of a particle's life. Colour stays white throughout and only alpha
    // changes: a sparkle living 1 s is opaque for 0.6 s, then fades to nothing.
    particles->ColorOverLifetime.Colors = engine::Gradient({{0.0f, engine::Color::White}, {0.6f, engine::Color::White},
                                                            {1.0f, engine::Color::White.WithAlpha(0.0f)}});
    particles->SizeOverLifetime.Enabled = true;
    // Also over the life fraction: a sparkle of start size 50 begins at 30, reaches 50 at a fifth
    // of its life and shrinks to 15.
    particles->SizeOverLifetime.Size = AnimationCurve::Smooth({Keyframe{0, 0.6f}, Keyframe{0.2f, 1}, Keyframe{1, 0.3f}});
    auto* effect = burst->AddComponent<UITemplate::UIParticleSystem>();
    effect->particleTexture = "sparkle";
    // The sparkles spread over the star, so they are kept from taking its taps.
    effect->SetRaycastTarget(false);

    // The component goes on the star itself, beside the animator whose clip raises ShowParticles,
    // and is given the particles on the child.
    auto* egg = star->AddComponent<UITemplate::StarEasterEggCollection>();
    egg->_particleSystem = particles;
    button->OnClick.Subscribe(egg, 0, [egg] { egg->ClickOnStar(); });
}

} // namespace

// The caller must have set both buttons in startButtons already, since the loop uses them without
// a check. It must also have given the logo an image, which the replay button needs to receive
// taps.
void BuildHomeIntroduction(engine::SceneObject* panel, engine::SceneObject* logo,
                           UITemplate::StartButtonsController& startButtons) {
    // Both variants are made up front, and SetPanelControllers receives the pair, so the panel has
    // one for usual and one for reduced motion.
    static const auto usual = MakeHomePanelController(true);
    static const auto reduced = MakeHomePanelController(false);
    UiKit::SetPanelControllers(panel, usual, reduced);
    for (engine::SceneObject* button : {startButtons._continueButton, startButtons._newGameButton}) {
        // The reveal clips animate CanvasGroupAlpha, so each button needs a group for that curve
        // to act on.
        button->AddComponent<engine::CanvasGroup>();
        auto* reveal = button->AddComponent<engine::Animator>();
        reveal->SetController(StartButtonController());
        reveal->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    }
    BuildStar(panel);
    auto* home = panel->AddComponent<UITemplate::HomeUiManager>();
    home->_ghostAnimator = BuildGhost(panel);
    home->_startButtonsController = &startButtons;
    auto* replay = logo->AddComponent<engine::Button>();
    logo->AddComponent<engine::OutOfFocusOrder>();
    // The handler keeps a plain pointer to home, which lives on the panel that also holds the
    // logo.
    replay->OnClick.Subscribe(home, 0, [home] { home->PlayAnimationAgain(); });
}
