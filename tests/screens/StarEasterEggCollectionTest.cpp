/*
 * Checks a hidden animation that is unlocked by tapping a star six times in quick succession. Taps
 * go straight to ClickOnStar, ticks between them let old taps expire, and the sixth timely tap
 * triggers "show". An event in that clip then makes the component emit its particles.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"
#include "screens/StarEasterEggCollection.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using UITemplate::StarEasterEggCollection;

namespace {

class StarEasterEggCollectionTest : public ::testing::Test {
protected:
    StarEasterEggCollectionTest() {
        SceneObject* star = ui.AddBox("Star", nullptr, {100, 100}, {90, 90});
        auto controller = std::make_shared<AnimatorController>();
        auto show = std::make_shared<AnimationClip>("show", 0.5f);
        show->AddEvent({0.2f, {}, "ShowParticles"});
        controller->AddState({"Idle"});
        // Returns to Idle when the clip ends, so the star can be triggered again.
        controller->AddState({"show", show, 1.0f, "Idle"});
        controller->AddAnyStateTransition("show", "show");
        animator = star->AddComponent<Animator>();
        animator->SetController(controller);
        particles = ui.Scene.CreateObject("Burst", star)->AddComponent<ParticleSystem>();
        // Without this, particles could appear before the event; the 10 s lifetime below keeps any
        // from dying before they are counted.
        particles->Main.PlayOnAwake = false;
        particles->Main.StartLifetime = 10.0f;
        egg = star->AddComponent<StarEasterEggCollection>();
        egg->_particleSystem = particles;
    }

    // Six taps with the given pause before each after the first; whether the star was shown.
    bool SixTapsApart(float seconds) {
        for (int tap = 0; tap < 6; ++tap) {
            if (tap > 0) {
                // The small margin absorbs float rounding: a pause of 0.3 s is meant to be six
                // ticks of 0.05 s, not a seventh caused by a sum just under 0.3.
                for (float t = 0; t + 1e-4f < seconds; t += 0.05f) ui.Scene.Tick(0.05f);
            }
            egg->ClickOnStar();
            if (animator->CurrentStateName() == "show") return true;
        }
        return false;
    }

    UiScene ui;
    Animator* animator = nullptr;
    ParticleSystem* particles = nullptr;
    StarEasterEggCollection* egg = nullptr;
};

TEST_F(StarEasterEggCollectionTest, SixQuickTapsShowTheStarAndSlowOnesAreForgotten) {
    EXPECT_FALSE(SixTapsApart(0.6f));
    EXPECT_LE(egg->Clicks(), 2);
    ui.Scene.Tick(3.0f); // everything forgotten
    ui.Scene.Tick(0.05f);
    EXPECT_TRUE(SixTapsApart(0.3f));
    EXPECT_EQ(egg->Clicks(), 0);
}

TEST_F(StarEasterEggCollectionTest, TheStarsShowBurstsThirtySparkles) {
    ASSERT_TRUE(SixTapsApart(0.1f));
    EXPECT_EQ(particles->ParticleCount(), 0);
    // 15 frames are 0.25 s, past the event at 0.2 s but still within the 0.5 s clip.
    for (int frame = 0; frame < 15; ++frame) ui.Scene.Tick(1.0f / 60.0f);
    EXPECT_EQ(particles->ParticleCount(), 30);
}

} // namespace
