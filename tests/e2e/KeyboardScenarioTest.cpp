#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// Plays through the driver's keys only: no click, no pointer command.
class KeyboardPlayer {
public:
    explicit KeyboardPlayer(GameProcess& game) : _game(game) {}

    // Key presses take a millisecond each, so walking the focus does not eat the countdown.
    void Key(const std::string& key) { _game.Ok({{"cmd", "key"}, {"key", key}, {"dt", 0.001}}); }
    Json Focus() { return _game.Ok({{"cmd", "focus"}}); }

    // Walks the focus to the target along the reading order.
    void FocusOn(const std::string& path) {
        Json focus = Focus();
        const auto targets = focus["targets"].get<std::vector<std::string>>();
        ASSERT_NE(std::find(targets.begin(), targets.end(), path), targets.end()) << path << " is not reachable";
        for (size_t step = 0; step <= targets.size() && focus["focused"] != path; ++step) {
            Key("right");
            focus = Focus();
        }
        ASSERT_EQ(focus["focused"], path);
    }
    void Press(const std::string& path) {
        FocusOn(path);
        Key("space");
        // The release reaches the event system a frame after the key's.
        _game.Frames(1);
    }
    void SolveGrid() {
        const Json puzzle = _game.Puzzle();
        for (int index : puzzle["_pResults"].get<std::vector<int>>()) Press(puzzle["cells"][index]["path"]);
    }

private:
    GameProcess& _game;
};

Json ScreenRect(GameProcess& game, const std::string& path) {
    return game.Ok({{"cmd", "get"}, {"path", path}})["screenRect"];
}

// A half turn about X reads back as (180, 0, 0) or as its twin (0, 180, 180).
bool IsXTumble(const Json& puzzle) {
    const auto euler = puzzle["eulerAngles"].get<std::vector<float>>();
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    return (near(euler[0], 180) && near(euler[1], 0) && near(euler[2], 0)) ||
           (near(euler[0], 0) && near(euler[1], 180) && near(euler[2], 180));
}

class KeyboardScenarioTest : public ::testing::Test {
protected:
    TempDataDir dir;
};

TEST_F(KeyboardScenarioTest, WholeGameWithTheKeysAloneFollowsTheCellsThroughAnXTumble) {
    GameProcess game(dir.Path(), 11, true, true);
    KeyboardPlayer player(game);
    game.Run(GameProcess::IntroductionSeconds);
    game.SeeTheWheelOffer();
    player.Press("Canvas/HomePanel/StartButtons/NewGame");
    game.Run(1.0);
    ASSERT_EQ(game.State()["GameState"], "GamePlay");

    bool sawXTumble = false;
    for (int grid = 0; grid < 40 && !sawXTumble; ++grid) {
        player.Press(game.Puzzle()["startRotationControl"]);
        game.Run(1.1);
        Json puzzle = game.Puzzle();
        ASSERT_TRUE(puzzle["_isCheckCorrect"]) << "grid " << grid;
        if (IsXTumble(puzzle)) {
            sawXTumble = true;
            // Flipped about X, the grid's last row of children is drawn on top: the reading order
            // of the cells follows what is drawn, so it starts with the first cell of that row.
            const int size = puzzle["gridSize"];
            std::vector<std::string> cells;
            const Json focus = player.Focus();
            for (const auto& target : focus["targets"]) {
                const std::string path = target;
                if (path.rfind(puzzle["gridPath"].get<std::string>() + "/", 0) == 0) cells.push_back(path);
            }
            ASSERT_EQ(cells.size(), static_cast<size_t>(size * size));
            EXPECT_EQ(cells.front(), puzzle["cells"][size * (size - 1)]["path"]);
            EXPECT_EQ(cells.back(), puzzle["cells"][size - 1]["path"]);
            // The ring lies over the turned cell it is on.
            player.FocusOn(cells.front());
            const Json cell = ScreenRect(game, cells.front());
            const Json ring = ScreenRect(game, "FocusCanvas/FocusRing");
            EXPECT_LT(ring["x"].get<float>(), cell["x"].get<float>());
            EXPECT_LT(ring["y"].get<float>(), cell["y"].get<float>());
            EXPECT_GT(ring["x"].get<float>() + ring["width"].get<float>(),
                      cell["x"].get<float>() + cell["width"].get<float>());
            EXPECT_GT(ring["y"].get<float>() + ring["height"].get<float>(),
                      cell["y"].get<float>() + cell["height"].get<float>());
            game.Ok({{"cmd", "screenshot"}, {"file", (dir.Path() / "x-tumble-focus.png").string()}});
        }
        const int correct = game.State()["GamePlaySave"]["Correct"];
        player.SolveGrid();
        ASSERT_EQ(game.State()["GamePlaySave"]["Correct"], correct + (puzzle["_pResults"].empty() ? 0 : 1));
        if (puzzle["_pResults"].empty()) {
            // Nothing to find: the countdown would end the game, so the pause screen's skip does.
            player.Key("p");
            game.Run(1.0);
            player.Press("Canvas/PausePanel/Card/Skip");
        }
        game.Run(1.1);
    }
    EXPECT_TRUE(sawXTumble);

    // P pauses; the pause screen's Continue goes on.
    player.Key("p");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Pause");
    player.Press("Canvas/PausePanel/Card/Continue");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "GamePlay");

    // Three wrong cells end it.
    player.Press(game.Puzzle()["startRotationControl"]);
    game.Run(1.1);
    for (int tap = 0; tap < 3; ++tap) {
        const Json puzzle = game.Puzzle();
        const auto lit = puzzle["_pResults"].get<std::vector<int>>();
        for (const auto& cell : puzzle["cells"]) {
            if (cell["look"] == "grey" && std::find(lit.begin(), lit.end(), cell["index"].get<int>()) == lit.end()) {
                player.Press(cell["path"]);
                break;
            }
        }
    }
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "EndGame");
    // Escape is the back key there as everywhere.
    player.Key("escape");
    game.Run(1.0);
    EXPECT_NE(game.State()["GameState"], "EndGame");
}

} // namespace
