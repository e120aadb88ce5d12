/*
 * Plays forty short games through the interface and compares what was recorded with what was
 * played, first in the history rows and then on the statistics screen. The scores are collected
 * during play and serve as the expected values for the rows. The screen's objects are looked up in
 * one tree listing, taken after the screen has opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/GameHistory.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;
using UITemplate::GameHistory;

class HistoryScenarioTest : public ::testing::Test {
protected:
    TempDataDir dir;
};

TEST_F(HistoryScenarioTest, FortyGamesAreFortyRowsAndTheStatisticsShowThem) {
    GameProcess game(dir.Path(), 7, true, true);
    game.StartNewGame();
    std::vector<int> scores;
    for (int played = 0; played < 40; ++played) {
        // Scores cycle through 0, 1 and 2, one point for each solved grid, so rows that were
        // swapped or dropped would break the sequence.
        const int solved = played % 3;
        for (int grid = 0; grid < solved; ++grid) {
            game.Spin();
            game.SolveGrid();
            game.Run(1.1);
        }
        game.LoseGame();
        game.Run(1.0);
        ASSERT_EQ(game.State()["GameState"], "EndGame") << played;
        scores.push_back(solved);
        game.Click("Canvas/EndGamePanel/Card/Restart");
        game.Run(1.0);
    }
    const auto rows = GameHistory::Latest(GameHistory::Capacity);
    ASSERT_EQ(rows.size(), 40u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Latest gives the newest game first while scores starts with the oldest, so the index is
        // mirrored: for i = 0 this reads rows[39], the first game played.
        const auto& row = rows[rows.size() - 1 - i];
        EXPECT_EQ(row.Score, scores[i]) << i;
        EXPECT_EQ(row.Mistakes, 3) << i;
        EXPECT_EQ(row.LargestGrid, 3) << i;
        EXPECT_EQ(row.Mode, GameHistory::EndlessMode) << i;
    }

    game.Ok({{"cmd", "goto"}, {"state", "Home"}});
    game.Run(1.0);
    game.Ok({{"cmd", "goto"}, {"state", "Statistics"}});
    game.Run(1.0);
    const Json found = game.Ok({{"cmd", "tree"}});
    std::string history;
    for (const auto& object : found["objects"]) {
        const std::string path = object["path"];
        // Finds the chart by its ending and cuts off the six characters of "/Chart", which leaves
        // the parent that also holds the figures.
        if (path.size() > 6 && path.ends_with("/Chart") && path.find("StatisticsPanel") != std::string::npos)
            history = path.substr(0, path.size() - 6);
    }
    ASSERT_FALSE(history.empty());
    // 40 games: 14 of 0, 13 of 1, 13 of 2 (average 0.975); all today, so both periods agree.
    for (const std::string period : {"Week", "Month"}) {
        EXPECT_EQ(game.Text(history + "/" + period + "Best/Value"), "2") << period;
        // 39 points over 40 games is 0.975, shown with one decimal as 1.0.
        EXPECT_EQ(game.Text(history + "/" + period + "Average/Value"), "1.0") << period;
    }
    int bars = 0;
    for (const auto& object : found["objects"]) {
        const std::string path = object["path"];
        // rfind from position 0 tests for a prefix. Only active bars count, and 30 are expected
        // for 40 games, so the chart does not show every game.
        if (path.rfind(history + "/Chart/Bar", 0) == 0 && object["activeInHierarchy"]) ++bars;
    }
    EXPECT_EQ(bars, 30);
    game.Ok({{"cmd", "screenshot"}, {"file", (dir.Path() / "history.png").string()}});
}

} // namespace
