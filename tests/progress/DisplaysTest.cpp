/*
 * Runs a coin counter and a rank bar frame by frame in a small scene and checks what they show
 * while the score record changes. The tests touch only the shared record and the scene's clock;
 * the displays pick up the change, and the labels and fill amounts are read back after each tick.
 * Set-up builds the objects and runs one frame before a test changes anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/CoinsDisplayer.h"
#include "progress/RankDisplayer.h"
#include "tests/progress/RecordFixture.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// A coin display and a rank display with two fills, on a paused game (time scale 0).
class DisplaysTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        engine::Time::Reset();
        // Scaled time stands still at 0, so an animation moves here only if it runs on unscaled
        // time.
        engine::Time::SetTimeScale(0.0f);
        auto* coins = scene.CreateObject("Coins");
        coinsText = coins->AddComponent<engine::Text>();
        coins->AddComponent<UITemplate::CoinsDisplayer>();
        auto* rank = scene.CreateObject("Rank");
        rankText = scene.CreateObject("Level", rank)->AddComponent<engine::Text>();
        fills = {scene.CreateObject("Fill", rank)->AddComponent<engine::Image>(),
                 scene.CreateObject("Bar", rank)->AddComponent<engine::Image>()};
        rank->AddComponent<UITemplate::RankDisplayer>()->_rankImages = {fills[0], fills[1]};
        scene.Tick(Frame);
    }
    void TearDown() override {
        engine::Time::Reset();
        RecordFixture::TearDown();
    }
    // std::stoi throws on text that does not start with a number, so an empty label fails the test
    // instead of reading as 0.
    int Coins() const { return std::stoi(coinsText->GetText()); }
    // Frame by frame: an animation measures itself by the frames it sees.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += Frame) scene.Tick(Frame);
    }

    // The pointers below are borrowed from objects made in this scene and are of use only while it
    // lives.
    engine::Scene scene;
    engine::Text* coinsText = nullptr;
    engine::Text* rankText = nullptr;
    std::vector<engine::Image*> fills;
};

TEST_F(DisplaysTest, CoinsCountToTheNewBalanceInOneSecondOfRealTime) {
    const struct {
        int From;
        int To;
    } cases[] = {{50, 60}, {60, 40}};
    auto& record = UITemplate::Scores::Instance();
    for (const auto& c : cases) {
        record.SetCoin(c.From);
        // Two seconds outlast the one-second count, so the label rests on the starting balance
        // before the next change.
        Run(2.0f);
        record.SetCoin(c.To);
        std::vector<int> shown{Coins()};
        for (float t = 0; t < 1.1f; t += Frame) {
            scene.Tick(Frame);
            shown.push_back(Coins());
        }
        // The first step is taken at once, one frame into the second.
        EXPECT_LE(std::abs(shown.front() - c.From), 1) << c.From << " -> " << c.To;
        EXPECT_EQ(shown.back(), c.To) << c.From << " -> " << c.To;
        // Step by step towards the new balance, never past it, through the numbers between.
        for (size_t i = 1; i < shown.size(); ++i) {
            EXPECT_LE(std::abs(shown[i] - c.To), std::abs(shown[i - 1] - c.To)) << c.From << " -> " << c.To << " at " << i;
        }
        // Of some 67 samples more than 30 must still be short of the target, which a jump or a
        // much faster count would not give.
        EXPECT_GT(shown.size() - std::count(shown.begin(), shown.end(), c.To), 30u) << "took about a second";
    }
}

TEST_F(DisplaysTest, ALevelUpFillsToFullWrapsAndStopsAtTheNewProgressWhileTheLevelChangesAtOnce) {
    auto& record = UITemplate::Scores::Instance();
    record.AddStar(2);
    Run(0.5f);
    ASSERT_NEAR(fills[0]->FillAmount(), 2.0f / 3.0f, 1e-5f);
    record.AddStar(2); // 2/3 on level 1 -> 1/9 on level 2
    EXPECT_EQ(rankText->GetText(), "2");
    std::vector<float> seen;
    // 0.3 s is 18 frames; the small amount taken off keeps rounding in the float sum from letting
    // in a nineteenth.
    for (float t = 0; t < 0.3f - 1e-4f; t += Frame) {
        scene.Tick(Frame);
        seen.push_back(fills[0]->FillAmount());
        EXPECT_EQ(fills[1]->FillAmount(), fills[0]->FillAmount());
    }
    EXPECT_NEAR(seen.back(), 1.0f / 9.0f, 1e-5f);
    // Finds the first sample followed by a lower one, so wrap is the peak before the bar starts
    // again and wrap + 1 the first value after it.
    const auto wrap = std::adjacent_find(seen.begin(), seen.end(), [](float a, float b) { return b < a; });
    ASSERT_NE(wrap, seen.end()) << "the bar wraps once";
    // No frame has to land on exactly 1. The whole way is 1/3 + 1/9 = 4/9, about 0.025 a frame on
    // average, so the peak must come close to full.
    EXPECT_GT(*wrap, 0.85f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), wrap + 1));
    EXPECT_TRUE(std::is_sorted(wrap + 1, seen.end()));
    Run(0.5f);
    EXPECT_NEAR(fills[0]->FillAmount(), 1.0f / 9.0f, 1e-5f);
}

TEST_F(DisplaysTest, ADisplaySwitchedOnAfterAChangeShowsTheNewValueAtOnce) {
    auto& record = UITemplate::Scores::Instance();
    engine::SceneObject* coins = scene.Find("Coins");
    engine::SceneObject* rank = scene.Find("Rank");
    coins->SetActive(false);
    rank->SetActive(false);
    record.SetCoin(75);
    // Level 1 needs 3 stars, so 4 give level 2 with 1 of 9.
    record.AddStar(4);
    coins->SetActive(true);
    rank->SetActive(true);
    EXPECT_EQ(Coins(), 75);
    EXPECT_EQ(rankText->GetText(), "2");
    EXPECT_NEAR(fills[0]->FillAmount(), 1.0f / 9.0f, 1e-5f);
    // A further frame must not start a count or a fill from the old values.
    scene.Tick(Frame);
    EXPECT_EQ(Coins(), 75);
    EXPECT_NEAR(fills[0]->FillAmount(), 1.0f / 9.0f, 1e-5f);
}

} // namespace
