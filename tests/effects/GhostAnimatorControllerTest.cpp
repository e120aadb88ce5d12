/*
 * Steps a ghost's fly-in frame by frame and checks the order of its stages, its size at the start,
 * and its path from the canvas centre back to its own place. SetupGhost begins the preparation,
 * which measures the canvas in two scale modes, moves the ghost and builds a clip; Play asks for
 * that clip, which starts once the preparation is done. Each test builds its own small scene for a
 * chosen screen size, because the result depends on the screen's shape and on how the canvas
 * matches it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/GhostAnimatorController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Device.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using UITemplate::GhostAnimatorController;
using UITemplate::GhostStage;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A canvas with the 1080 x 1920 reference on a given screen, a panel, and the ghost anchored at
// the centre of a holder high on the panel.
class GhostScene {
public:
    GhostScene(int width, int height, float match) {
        // The screen size is global, so every scene sets it anew before building its canvas;
        // otherwise the previous case's size would remain.
        Device::SetScreenSize(width, height);
        SceneObject* root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->SetMatchWidthOrHeight(match);
        canvas->ApplyScreenSize(width, height);
        SceneObject* panel = scene.CreateObject("Panel", root);
        panel->GetTransform().Stretch();
        holder = scene.CreateObject("Holder", panel);
        holder->GetTransform().Place({0.5f, 1.0f}, {400, 400}, {0, -400});
        // Gives the holder a second child. With the ghost alone in it, the check for sibling index
        // 0 after the ghost's return would hold trivially.
        scene.CreateObject("Sibling", holder);
        ghost = scene.CreateObject("Ghost", holder);
        ghost->GetTransform().Place({0.5f, 0.5f}, {200, 200}, {-15, 100});
        auto* legacy = ghost->AddComponent<LegacyAnimation>();
        // The player starts with this empty clip alone; scaledGhost is added later by the
        // controller, during its CreateAnimation stage.
        legacy->AddClip(std::make_shared<AnimationClip>("GhostNull", 0.0f));
        body = scene.CreateObject("Body", ghost)->AddComponent<Animator>();
        controller = ghost->AddComponent<GhostAnimatorController>();
        controller->_mainAnimator = body;
        player = legacy;
    }
    // The stage after each of the next frames.
    std::vector<GhostStage> StagesOver(int frames) {
        std::vector<GhostStage> stages;
        // The stage is read after the tick, so the first entry is the stage after one frame, not
        // the one at the call.
        for (int i = 0; i < frames; ++i) {
            scene.Tick(Frame);
            stages.push_back(controller->Stage());
        }
        return stages;
    }
    // Runs no frame if the stage is already reached. The limit of 20 leaves ample room for the
    // eight frames from set-up to Complete. A failed ASSERT leaves this helper only, so the
    // calling test goes on.
    void RunUntil(GhostStage stage, int limit = 20) {
        for (int i = 0; i < limit && controller->Stage() != stage; ++i) scene.Tick(Frame);
        ASSERT_EQ(controller->Stage(), stage);
    }

    Scene scene;
    Canvas* canvas = nullptr;
    SceneObject* holder = nullptr;
    SceneObject* ghost = nullptr;
    Animator* body = nullptr;
    LegacyAnimation* player = nullptr;
    GhostAnimatorController* controller = nullptr;
};

TEST(GhostAnimatorControllerTest, IdleUntilSetUpThenOneStagePerFrameInTheFlyInsOrder) {
    GhostScene world(1080, 2340, 1.0f);
    EXPECT_EQ(world.StagesOver(2), (std::vector<GhostStage>{GhostStage::Complete, GhostStage::Complete}));
    world.controller->SetupGhost();
    world.controller->Play();
    // Set-up resets the stage at once, before any frame. The Play made this early is kept, so
    // WaitToPlay lasts a single frame in the list below.
    EXPECT_EQ(world.controller->Stage(), GhostStage::None);
    EXPECT_EQ(world.StagesOver(9),
              (std::vector<GhostStage>{GhostStage::ChangeCanvasTypeToShrink, GhostStage::ChangeCanvasTypeToMath,
                                       GhostStage::ChangeParentToCanvas, GhostStage::GhostToCenter,
                                       GhostStage::ChangeParentToDefault, GhostStage::CreateAnimation,
                                       GhostStage::WaitToPlay, GhostStage::Complete, GhostStage::Complete}));
    EXPECT_TRUE(world.player->IsPlaying("scaledGhost"));
}

TEST(GhostAnimatorControllerTest, TheStartSizeFollowsTheScreensShapeAndTheCanvasScale) {
    const struct {
        int Width, Height;
        float Match;
        // The smaller screen-to-reference ratio divided by the canvas's own scale. For 1536 x 2048
        // matched by width: the ratios are 1.4222 and 1.0667, and 1.0667 / 1.4222 = 0.75.
        float CanvasScale;
        // Twice the flatter height-to-width shape over the taller one, times the canvas scale. For
        // 1536 x 2048 that is 2 x (1.3333 / 1.7778) x 0.75 = 1.125.
        float Size;
    } cases[] = {
        // The tall phone against the reference: 2 x 0.8205 x CanvasScale, the height-matched
        // canvas shrinking by 1920 / 2340.
        {1080, 2340, 1.0f, 1920.0f / 2340.0f, 1.641026f * 1920.0f / 2340.0f},
        // Width-matched, the tall phone's scale is the same under both modes.
        {1080, 2340, 0.0f, 1.0f, 1.641026f},
        // The reference's own shape: twice the size, whatever the screen's resolution.
        {540, 960, 1.0f, 1.0f, 2.0f},
        {1536, 2048, 0.0f, 2048.0f / 1920.0f / (1536.0f / 1080.0f), 2.0f * (4.0f / 3.0f) / (16.0f / 9.0f) * (2048.0f / 1920.0f) / (1536.0f / 1080.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height << " match " << c.Match);
        GhostScene world(c.Width, c.Height, c.Match);
        world.controller->SetupGhost();
        world.RunUntil(GhostStage::WaitToPlay);
        // A static value shared by all controllers, so it is read before the next case's set-up
        // overwrites it.
        EXPECT_NEAR(GhostAnimatorController::CanvasScale, c.CanvasScale, 1e-5f);
        EXPECT_NEAR(world.ghost->GetTransform().LocalScale().X, c.Size, 1e-4f);
        EXPECT_NEAR(world.ghost->GetTransform().LocalScale().Z, c.Size, 1e-4f);
        // The canvas is back in its own mode.
        EXPECT_EQ(world.canvas->GetScaleMode(), Canvas::ScaleMode::MatchWidthOrHeight);
    }
}

TEST(GhostAnimatorControllerTest, APlayRequestBeforeSetUpIsDroppedAndOneDuringThePreparationWaitsForIt) {
    GhostScene world(1080, 2340, 1.0f);
    world.controller->Play();
    world.controller->SetupGhost();
    world.RunUntil(GhostStage::WaitToPlay);
    // Five idle frames show that the early request was really lost and not just delayed.
    world.StagesOver(5);
    EXPECT_EQ(world.controller->Stage(), GhostStage::WaitToPlay);
    EXPECT_FALSE(world.player->IsPlaying("scaledGhost"));

    // Setting up again on the same ghost restarts the whole preparation from its waiting stage.
    world.controller->SetupGhost();
    // Three frames in, the ghost is being moved to the canvas, so this request arrives in the
    // middle of the preparation.
    world.StagesOver(3);
    world.controller->Play();
    world.RunUntil(GhostStage::WaitToPlay);
    EXPECT_FALSE(world.player->IsPlaying("scaledGhost"));
    world.StagesOver(1); // the frame after the clip was built
    EXPECT_TRUE(world.player->IsPlaying("scaledGhost"));
    // Starting the clip uses up the request, so it cannot start a second time by itself.
    EXPECT_FALSE(world.controller->NeedPlay());
}

TEST(GhostAnimatorControllerTest, TheMeasurementWaitsForTheCanvasUnlessTheShapesAgree) {
    const struct {
        int Width, Height;
        bool Waits;
    } cases[] = {{1080, 2340, true}, {1080, 1920, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Height);
        GhostScene world(c.Width, c.Height, 1.0f);
        // A canvas that does not update does not apply the new mode.
        world.canvas->SetEnabled(false);
        world.controller->SetupGhost();
        world.StagesOver(2);
        ASSERT_EQ(world.controller->Stage(), GhostStage::ChangeCanvasTypeToMath);
        const auto stages = world.StagesOver(5);
        // One comparison serves both cases: 1080 x 2340 must still be stuck in the stage, while
        // 1080 x 1920 has the reference's shape and must have moved on.
        EXPECT_EQ(stages.back() == GhostStage::ChangeCanvasTypeToMath, c.Waits);
        world.canvas->SetEnabled(true);
        // A single updated frame is enough to release the stage that was waiting.
        world.StagesOver(1);
        EXPECT_NE(world.controller->Stage(), GhostStage::ChangeCanvasTypeToMath);
    }
}

TEST(GhostAnimatorControllerTest, TheGhostStartsAtTheCanvasCentreAndComesToRestInItsPlace) {
    // Matched by width, a 1080-wide screen has a canvas scale of 1, so canvas units equal pixels
    // and the start size is the plain 1.641026.
    GhostScene world(1080, 2340, 0.0f);
    world.controller->SetupGhost();
    world.controller->Play();
    // Stops after the ghost is back under its holder but before the clip moves it. Its position
    // must survive that change of parent, and the body's animator stays off until the clip starts.
    world.RunUntil(GhostStage::CreateAnimation);
    EXPECT_EQ(world.ghost->Parent(), world.holder);
    EXPECT_EQ(world.ghost->SiblingIndex(), 0);
    EXPECT_FALSE(world.body->Enabled());
    // The centre of the 1080 x 2340 canvas, in screen pixels.
    EXPECT_TRUE(Vector3::Approximately(world.ghost->GetTransform().Position(), {540, 1170, 0}, 1e-2f));
    world.RunUntil(GhostStage::Complete);
    EXPECT_TRUE(world.body->Enabled());
    // The same centre expressed relative to the holder, kept for comparing with the clip's first
    // part.
    const Vector2 centre = world.ghost->GetTransform().AnchoredPosition();

    // Held large at the centre until 1.5 - 0.66 s into the clip, at rest from 2.6333 - 0.66 s.
    for (int i = 0; i < 45; ++i) world.scene.Tick(Frame);
    EXPECT_TRUE(Vector2::Approximately(world.ghost->GetTransform().AnchoredPosition(), centre, 1e-3f));
    EXPECT_NEAR(world.ghost->GetTransform().LocalScale().Y, 1.641026f, 1e-4f);
    // 135 frames in all make 2.25 s, past the 1.9733 s at which the ghost comes to rest at the
    // anchored position the scene gave it.
    for (int i = 0; i < 90; ++i) world.scene.Tick(Frame);
    EXPECT_TRUE(Vector2::Approximately(world.ghost->GetTransform().AnchoredPosition(), {-15, 100}, 1e-3f));
    EXPECT_NEAR(world.ghost->GetTransform().LocalScale().X, 1.0f, 1e-5f);
    // The clip brings the width back to 1 but leaves the depth at the start size.
    EXPECT_NEAR(world.ghost->GetTransform().LocalScale().Z, 1.641026f, 1e-4f);
}

} // namespace
