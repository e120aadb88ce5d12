#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

const std::string Card = "Canvas/EndGamePanel/Card/";

int Count(const Json& events, const std::string& clip) {
    int count = 0;
    for (const auto& event : events) count += event["clip"] == clip;
    return count;
}

// A game lost to the clock after the countdown's last five seconds tick, and one lost to three
// mistakes after a solved grid, which is a new best: the end screen says why and celebrates only
// the new best.
TEST(GameEndingScenarioTest, TheEndScreenSaysWhyTheGameEndedAndCelebratesANewBest) {
    const struct {
        const char* Ending;
        std::function<void(GameProcess&)> Lose;
        const char* Reason;
        int Ticks;
        bool NewBest;
    } rows[] = {
        {"time-out", [](GameProcess& game) { game.Run(16.0); }, "Time's up!", 5, false},
        {"three mistakes",
         [](GameProcess& game) {
             game.SolveGrid();
             game.Run(1.1);
             game.Spin();
             for (int tap = 0; tap < 3; ++tap) game.TapWrongCell();
         },
         "Three mistakes", 0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Ending);
        TempDataDir dir;
        GameProcess game(dir.Path());
        game.StartNewGame();
        game.Spin();
        game.Ok({{"cmd", "audio"}});
        row.Lose(game);
        game.Run(1.0);
        ASSERT_EQ(game.State()["GameState"], "EndGame");
        const Json reason = game.Ok({{"cmd", "get"}, {"path", Card + "Reason"}});
        EXPECT_TRUE(reason["activeInHierarchy"]);
        EXPECT_EQ(game.Text(Card + "Reason"), row.Reason);
        EXPECT_EQ(game.Text(Card + "Title"), row.NewBest ? "New Best" : "Game Over");
        const int particles = game.Ok({{"cmd", "get"}, {"path", Card + "BurstAnchor/Gold"}})["particleCount"];
        EXPECT_EQ(particles > 0, row.NewBest);
        const Json events = game.Ok({{"cmd", "audio"}})["events"];
        EXPECT_EQ(Count(events, "countdown_tick"), row.Ticks);
        EXPECT_EQ(Count(events, "times_up"), row.Ticks > 0 ? 1 : 0);
        EXPECT_EQ(Count(events, "new_best"), row.NewBest ? 1 : 0);
    }
}

} // namespace
