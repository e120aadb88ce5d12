/*
 * Runs a RocketGhostController in a bare scene with hand-driven half-second frames and watches its
 * timeout, its hold on screen changes and its following of a target. The hold is a static flag in
 * GameManager, and the clock is static too, so the fixture resets both before and after each test.
 * The scene owns the controller's object, which can disappear during a tick.
 */
#include <gtest/gtest.h>

#include "effects/RocketGhostController.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "flow/GameManager.h"

namespace {

using UITemplate::GameManager;
using UITemplate::RocketGhostController;

class RocketGhostControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameManager::ResetProcessState();
        engine::Time::Reset();
        loader = scene.CreateObject("Loader");
        ghost = loader->AddComponent<RocketGhostController>();
    }
    void TearDown() override {
        GameManager::ResetProcessState();
        engine::Time::Reset();
    }
    // Half-second frames add up exactly.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Tick(0.5f);
    }

    engine::Scene scene;
    // Both pointers are borrowed from the scene and dangle once the object is destroyed, by its
    // timeout or by hand; look it up with Find after that.
    engine::SceneObject* loader = nullptr;
    RocketGhostController* ghost = nullptr;
};

TEST_F(RocketGhostControllerTest, TimesOutAtTimeoutAndGoesASecondLater) {
    EXPECT_TRUE(GameManager::BlockChangeGameState());
    // Nine frames make 4.5 s. The tenth reaches the 5 s timeout, two more reach 6.0 s with the
    // object still present, and the thirteenth, at 6.5 s, removes it and releases the block.
    Frames(9);
    EXPECT_FALSE(ghost->TimeOut());
    Frames(1);
    EXPECT_TRUE(ghost->TimeOut()) << "from the frame the running time reaches Timeout";
    Frames(2);
    ASSERT_NE(scene.Find("Loader"), nullptr) << "at Timeout + 1 it is still there";
    EXPECT_TRUE(GameManager::BlockChangeGameState());
    Frames(1);
    EXPECT_EQ(scene.Find("Loader"), nullptr);
    EXPECT_FALSE(GameManager::BlockChangeGameState());
}

TEST_F(RocketGhostControllerTest, StandsStillWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0.0f);
    // Forty frames would be 20 s of unscaled time, well past the timeout.
    Frames(40);
    EXPECT_FLOAT_EQ(ghost->CurrentTime(), 0.0f);
    EXPECT_NE(scene.Find("Loader"), nullptr);
}

TEST_F(RocketGhostControllerTest, BlocksScreenChangesUntilItsOwnerDestroysIt) {
    // The request is dropped, not queued: the state is still None, and Home has to be asked for
    // again after the block is gone.
    GameManager::SetGameState(GameState::Home);
    EXPECT_EQ(GameManager::GetGameState(), GameState::None);
    Frames(1);
    GameManager::SetBlockChangeGameState(false);
    Frames(1);
    EXPECT_TRUE(GameManager::BlockChangeGameState()) << "held again every frame";
    scene.DestroyImmediate(loader);
    EXPECT_FALSE(GameManager::BlockChangeGameState());
    GameManager::SetGameState(GameState::Home);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Home);
}

TEST_F(RocketGhostControllerTest, FollowsItsTarget) {
    auto* target = scene.CreateObject("Target");
    target->GetTransform().SetAnchoredPosition({120, -40});
    auto* badge = scene.CreateObject("Badge", loader);
    ghost->_target = target;
    ghost->_baseTransform = badge;
    Frames(1);
    EXPECT_FLOAT_EQ(badge->GetTransform().Position().X, 120.0f);
    EXPECT_FLOAT_EQ(badge->GetTransform().Position().Y, -40.0f);
}

} // namespace
