/*
 * Checks the signals the game screen gives a player: the countdown's colour and pulse, the
 * counters and the banner for a larger grid. The tests mix driver commands with direct access to
 * the scene and the scores, which lets them set the time left and read a scale. They then move the
 * game on by a few frames or a fraction of a second and look again.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scene/Palette.h"
#include "engine/core/SceneObject.h"
#include "flow/GameEvents.h"
#include "progress/Scores.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

class FeedbackScenarioTest : public ::testing::Test {
protected:
    std::string Color(const std::string& path) { return game.Ok({{"cmd", "get"}, {"path", path}})["color"]; }
    float Scale(const std::string& path) { return game.Scene().Find(path)->GetTransform().LocalScale().X; }
    bool Active(const std::string& path) { return game.Ok({{"cmd", "get"}, {"path", path}})["activeInHierarchy"]; }

    // Declared before the game so that the folder is created first and destroyed last.
    TempDataDir dir;
    GameProcess game{dir.Path()};
};

TEST_F(FeedbackScenarioTest, CountdownTakesTheWarningColourAndPulsesInItsLastFiveSeconds) {
    const std::string timer = "Canvas/GamePanel/GameField/Timer";
    game.StartNewGame();
    game.Spin();
    const float dt = 1.0f / 60.0f;
    // The warning has to start between 5.6 and 4.45 seconds. The last row raises the time again to
    // show that colour and scale go back.
    const struct {
        float Remaining;
        bool Warning;
    } rows[] = {{9.0f, false}, {5.6f, false}, {4.45f, true}, {0.45f, true}, {12.0f, false}};
    for (const auto& row : rows) {
        // The frame that follows takes its own length off, so 4.45 + 1/60 is set to have 4.45 left
        // when the colour is read.
        UITemplate::Scores::Instance().GamePlaySave()->TimeCRunning = row.Remaining + dt;
        game.Frames(1);
        EXPECT_EQ(Color(timer), (row.Warning ? Palette::GameOver : Palette::Text).ToHex()) << row.Remaining;
        // Each pulse starts as a new number shows (4 from 4.5 on, 0 from 0.5 on).
        if (row.Warning) EXPECT_GT(Scale(timer), 1.05f) << row.Remaining;
        else EXPECT_FLOAT_EQ(Scale(timer), 1.0f) << row.Remaining;
    }
    // Just 0.05 seconds before the next number shows at 3.5, so at the very end of the pulse that
    // belongs to 4.
    UITemplate::Scores::Instance().GamePlaySave()->TimeCRunning = 3.55f + dt;
    game.Frames(1);
    EXPECT_LT(Scale(timer), 1.01f) << "a pulse settles before the next number";
}

TEST_F(FeedbackScenarioTest, CountersShowTheMistakeLimitTheSkipPriceAndPopOnASolvedGrid) {
    const std::string score = "Canvas/GamePanel/TopBar/Score/Value";
    game.StartNewGame();
    EXPECT_EQ(game.Text("Canvas/GamePanel/Skip/Cost"), "-10");
    game.Spin();
    game.TapWrongCell();
    EXPECT_EQ(game.Text("Canvas/GamePanel/TopBar/Mistakes/Value"), "1 / 3");
    EXPECT_FLOAT_EQ(Scale(score), 1.0f) << "a wrong tap is no score";
    game.SolveGrid();
    // Well inside the growth, whichever frame the tween runner first moves it in.
    game.Run(0.05);
    EXPECT_GT(Scale(score), 1.1f);
    EXPECT_EQ(Color(score), Palette::Victory.ToHex());
    game.Run(0.5);
    EXPECT_FLOAT_EQ(Scale(score), 1.0f) << "the pop is short";
    EXPECT_EQ(Color(score), Palette::Text.ToHex());
}

TEST_F(FeedbackScenarioTest, AStepUpInGridSizeIsAnnouncedAndGoesAway) {
    const std::string banner = "Canvas/GamePanel/GameField/SizeBanner";
    game.StartNewGame();
    EXPECT_FALSE(Active(banner));
    // The banner must stay away after grids 1 to 4 and show after the fifth, when the puzzle
    // reports a size of 4.
    for (int grid = 1; grid <= 5; ++grid) {
        UITemplate::GameEvents::SkipAction();
        game.Run(1.1);
        EXPECT_EQ(Active(banner), grid == 5) << "after grid " << grid;
    }
    EXPECT_EQ(game.Text(banner + "/Label"), "4 × 4!");
    EXPECT_EQ(game.Puzzle()["gridSize"], 4);
    game.Run(2.0);
    EXPECT_FALSE(Active(banner));
}

} // namespace
