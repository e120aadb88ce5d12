/*
 * Plays an untimed practice from the home screen beside a stored endless game and checks that it
 * ends only through Finish. Neither long waits nor repeated mistakes may stop it. The endless game
 * is captured twice beforehand, as stored and as held in the state, and both must be the same
 * after a pause and after the finish. The game history and the log then show that the practice was
 * neither recorded nor reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/GameHistory.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

bool Shown(GameProcess& game, const std::string& path) {
    return game.Ok({{"cmd", "get"}, {"path", path}})["activeInHierarchy"];
}

class PracticeScenarioTest : public ::testing::Test {
protected:
    TempDataDir dir;
};

TEST_F(PracticeScenarioTest, UntimedNeverEndsAndLeavesTheBestScoreAndTheStoredGameAlone) {
    GameProcess game(dir.Path());
    game.LeaveAnEndlessGameOfOneGrid();
    ASSERT_EQ(game.State()["BestScore"], 1);
    const Json endless = game.StoredPlay();
    const Json endlessInPlay = game.State()["GamePlaySave"];
    EXPECT_FALSE(Shown(game, "Canvas/GamePanel/Finish"));

    game.Click("Canvas/HomePanel/Practice");
    game.Run(1.0);
    ASSERT_EQ(game.State()["GameState"], "GamePlay");
    EXPECT_TRUE(Shown(game, "Canvas/GamePanel/Finish"));
    EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], 0) << "a fresh game";
    for (int grid = 0; grid < 3; ++grid) {
        game.Spin();
        // Far beyond the 15 seconds of a grid: no countdown ends it.
        game.Run(30.0);
        // The timer shows the infinity sign, even after 30 seconds of recall.
        EXPECT_EQ(game.Puzzle()["TimeText"], "\u221E");
        game.SolveGrid();
        game.Run(1.1);
    }
    EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], 3);
    EXPECT_EQ(game.State()["BestScore"], 1) << "practice never changes the best";
    game.Spin();
    // Five mistakes go past the three that end an endless game, and the counter below shows no
    // limit.
    for (int tap = 0; tap < 5; ++tap) game.TapWrongCell();
    game.Run(0.5);
    EXPECT_EQ(game.State()["GameState"], "GamePlay") << "mistakes never end a practice";
    EXPECT_EQ(game.Text("Canvas/GamePanel/TopBar/Mistakes/Value"), "5");
    // A pause saves, and the store keeps the endless game all the same.
    game.Click("Canvas/GamePanel/Pause");
    game.Run(1.0);
    EXPECT_EQ(game.StoredPlay(), endless);
    game.Click("Canvas/PausePanel/Card/Continue");
    game.Run(1.0);

    game.Click("Canvas/GamePanel/Finish");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Home");
    EXPECT_EQ(game.State()["GamePlaySave"], endlessInPlay) << "the endless game is back";
    EXPECT_EQ(game.StoredPlay(), endless);
    EXPECT_EQ(game.State()["BestScore"], 1);
    EXPECT_TRUE(Shown(game, "Canvas/HomePanel/StartButtons/Continue"));
    EXPECT_TRUE(UITemplate::GameHistory::Latest(10).empty()) << "a practice is no finished game";
    const Json log = game.Ok({{"cmd", "log"}});
    // Searches every logged line, so a report to whichever board would fail the test.
    for (const auto& line : log["lines"])
        EXPECT_EQ(line.get<std::string>().find("report score"), std::string::npos) << line;

    // The next endless game counts again.
    game.Click("Canvas/HomePanel/StartButtons/Continue");
    game.Run(1.0);
    // The one grid solved before the practice; its three grids are not added.
    EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], 1);
    EXPECT_EQ(game.Text("Canvas/GamePanel/TopBar/Mistakes/Value"), "0 / 3");
}

} // namespace
