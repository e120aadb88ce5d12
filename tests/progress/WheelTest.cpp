/*
 * Steps a scene in frames of 1/60 second to check where the prize wheel stops, when it ticks and
 * pays, when it is offered, and what the free wheel logs. GameManager and WheelController keep
 * static state that outlives a test, so the fixture resets both before and after. The controller
 * it adds to the scene does the counting towards the offer, while tests set the game state and
 * read it back after Run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "progress/DailyWheel.h"
#include "progress/WheelController.h"
#include "progress/WheelManager.h"
#include "tests/progress/RecordFixture.h"

namespace {

using UITemplate::DailyWheel;
using UITemplate::GameManager;
using UITemplate::WheelController;

constexpr float Frame = 1.0f / 60.0f;

class WheelTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        GameManager::ResetProcessState();
        WheelController::ResetProcessState();
        engine::Time::Reset();
        controller = scene.CreateObject("WheelController")->AddComponent<WheelController>();
    }
    void TearDown() override {
        GameManager::ResetProcessState();
        WheelController::ResetProcessState();
        engine::Time::Reset();
        RecordFixture::TearDown();
    }
    // Steps whole frames until the time is reached, so it can overshoot by up to a frame. The
    // tests keep a margin around their limits for this.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += Frame) scene.Tick(Frame);
    }

    engine::Scene scene;
    WheelController* controller = nullptr;
};

TEST(DailyWheelTest, StopsSevenTurnsOnLessHalfASectorWhateverTheSectorCount) {
    const struct {
        int Index;
        int Sectors;
        // 2497.5 is 7 * 360 - 22.5, and the 22.5 stays the same for each count here. A sector's
        // width is cut to whole degrees: with seven sectors 360 / 7 counts as 51, so sector 6 adds
        // 306.
        float Angle;
    } cases[] = {{0, 8, 2497.5f}, {3, 8, 45 * 3 + 2497.5f}, {5, 12, 30 * 5 + 2497.5f}, {6, 7, 306 + 2497.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DailyWheel::StopAngle(c.Index, c.Sectors), c.Angle) << c.Index << " of " << c.Sectors;
    }
    // Eight sectors: sector 0 comes to rest at -22.5, that is 337.5.
    EXPECT_FLOAT_EQ(std::fmod(DailyWheel::StopAngle(0, 8), 360.0f), 337.5f);
}

TEST_F(WheelTest, TheFlapperTicksAtEverySectorEdgeSlowingWithTheWheelAndRestsBeforeThePayout) {
    using UITemplate::SoundManager;
    using UITemplate::SoundType;
    auto* wheel = scene.CreateObject("WheelPanel")->AddComponent<DailyWheel>();
    wheel->spinWheel = scene.CreateObject("Wheel");
    // Eight amounts, to agree with the 8 sectors and 45-degree edges used in the checks below.
    wheel->rewardAmount = {10, 20, 30, 40, 50, 60, 70, 80};
    std::vector<double> ticks;
    // Stays negative if no payout sound comes, which fails the check that the payout follows the
    // last tick.
    double paid = -1.0;
    // The handler writes to locals by reference, so it has to be unsubscribed before the test
    // returns.
    SoundManager::PlaySoundAction.Subscribe(this, 0, [&](SoundType sound, float, bool loop) {
        if (sound == SoundType::Wheel && loop) ticks.push_back(engine::Time::GameTime());
        if (sound == SoundType::Money) paid = engine::Time::GameTime();
    });
    wheel->OnSpinBtn();
    Run(wheel->_spinTime + 0.5f);
    SoundManager::PlaySoundAction.Unsubscribe(this, 0);

    // The start, then one per 45-degree edge of seven turns and the chosen sector's angle.
    const float travel = DailyWheel::StopAngle(wheel->ChosenSector(), 8);
    // For sector 0, 2497.5 / 45 = 55.5 is cut to 55 edges, which makes 56 ticks with the start.
    // The wheel stops half a sector from an edge, so rounding can't change the count.
    ASSERT_EQ(ticks.size(), 1u + static_cast<size_t>(travel / 45.0f));
    EXPECT_LT(ticks[2] - ticks[1], 0.1) << "quick while the wheel is fast";
    EXPECT_GT(ticks.back() - ticks[ticks.size() - 2], 0.4) << "slow as it comes to rest";
    // From edge to edge (the first tick is the spin's start, not an edge) the gaps only widen.
    for (size_t i = 3; i < ticks.size(); ++i) {
        EXPECT_GE(ticks[i] - ticks[i - 1], ticks[i - 1] - ticks[i - 2] - 1.5 * Frame) << "one frame of jitter";
    }
    // The last tick has most of a second to ring out, under the one-second clip's length.
    EXPECT_GT(paid - ticks.back(), 0.3);
    EXPECT_LT(paid - ticks.back(), 1.0);
}

TEST_F(WheelTest, OfferedOnceAfterTenSecondsOfGameTime) {
    GameManager::SetGameState(GameState::Home);
    Run(9.9f);
    // The two runs stand on either side of the limit: 9.9 seconds is too early, 10.1 is past it.
    EXPECT_EQ(GameManager::GetGameState(), GameState::Home);
    Run(0.2f);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Wheel);
    // Nothing in this test shows the panel; the panel's own switch-on marks it seen.
    WheelController::AlreadyShowed = true;
    GameManager::SetGameState(GameState::Home);
    // Twice the wait, so a second offer would have come by now.
    Run(20.0f);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Home);
}

TEST_F(WheelTest, TheCounterStandsStillOnTheSignInPromptPausedOrAfterASpinToday) {
    const struct {
        const char* Name;
        GameState State;
        float TimeScale;
        bool SpunToday;
    } cases[] = {{"sign-in prompt", GameState::GamePlatformMessage, 1, false},
                 {"paused", GameState::Pause, 0, false},
                 {"spun today", GameState::Home, 1, true}};
    for (const auto& c : cases) {
        GameManager::ResetProcessState();
        GameManager::SetGameState(c.State);
        engine::Time::SetTimeScale(c.TimeScale);
        UITemplate::Scores::Instance().SetLastSpin(c.SpunToday ? SaveTime : UITemplate::DateTime{});
        // The controller is not made anew between cases, so the count is compared with its value
        // at the start of the case, not with zero.
        const float before = controller->PrepareTime();
        // Longer than the ten-second wait, so a counter that ran would also change the game state.
        Run(12.0f);
        EXPECT_EQ(controller->PrepareTime(), before) << c.Name;
        EXPECT_EQ(GameManager::GetGameState(), c.State) << c.Name;
    }
}

TEST_F(WheelTest, ARequestABlockIgnoresIsMadeAgainInTheFollowingFrames) {
    GameManager::SetGameState(GameState::GamePlay);
    GameManager::SetBlockChangeGameState(true);
    Run(11.0f);
    EXPECT_EQ(GameManager::GetGameState(), GameState::GamePlay);
    GameManager::SetBlockChangeGameState(false);
    // One frame is enough: the wait ended during the blocked run, so only the request has to be
    // repeated.
    scene.Tick(Frame);
    EXPECT_EQ(GameManager::GetGameState(), GameState::Wheel);
}

TEST_F(WheelTest, TheFreeWheelAtAHundredDegreesLogsSectorTwoWorthTwentyAndSettlesAtNinety) {
    engine::SceneObject* wheel = scene.CreateObject("Wheel");
    wheel->GetTransform().SetLocalEulerAngles({0, 0, 100});
    auto* manager = scene.CreateObject("FreeWheel")->AddComponent<UITemplate::WheelManager>();
    manager->_wheelTransform = wheel;
    // Empties the log first, so that the comparison below covers only what DetectSector and
    // StartSequence write.
    engine::Log::TakeNew();
    manager->StartSequence(manager->DetectSector());
    EXPECT_EQ(engine::Log::TakeNew(), (std::vector<std::string>{"Sector 2", "20"}));
    Run(0.5f);
    EXPECT_NEAR(wheel->GetTransform().LocalEulerAngles().Z, 90.0f, 1e-3f);
}

} // namespace
