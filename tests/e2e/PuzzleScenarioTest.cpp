/*
 * Plays whole games through GameProcess, by clicks, commands and simulated seconds, and checks the
 * JSON the game reports back. That JSON is a snapshot, so the tests fetch the puzzle again after a
 * step whose effect they want to see, and keep an older one where they need the state from before.
 * The usual path is StartNewGame, a look at the lit cells, a spin, then taps judged against
 * `_pResults`, whose indices point into `cells`. The game shares its singletons with the test
 * code, so some tests write scores and times straight into the live save and let the next frame or
 * query show the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/GameEvents.h"
#include "flow/SimpleGamePlayManager.h"
#include "progress/Scores.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "services/Utilities.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// Keeps the order of the cells, so a position in the result is also an index for CellPath and can
// be compared with the numbers in `_pResults`.
std::vector<std::string> Looks(const Json& puzzle) {
    std::vector<std::string> looks;
    for (const auto& cell : puzzle["cells"]) looks.push_back(cell["look"]);
    return looks;
}

long Count(const std::vector<std::string>& looks, const std::string& look) {
    return std::count(looks.begin(), looks.end(), look);
}

std::string CellPath(const Json& puzzle, int index) { return puzzle["cells"][index]["path"]; }

// A grey cell that was not lit in this grid.
int GreyCell(const Json& puzzle) {
    // The look alone is not enough: during recall the cells to find are grey too. Leaving out the
    // indices in `_pResults` makes a tap on the result a wrong one.
    const auto lit = puzzle["_pResults"].get<std::vector<int>>();
    // The loop has no upper bound, so the caller must pass a grid that still has such a cell.
    // Cells already tapped wrongly look "wrong", not "grey", so a freshly read puzzle yields a
    // different cell each time.
    for (int i = 0;; ++i) {
        if (puzzle["cells"][i]["look"] == "grey" && std::find(lit.begin(), lit.end(), i) == lit.end()) return i;
    }
}

// Gives the live save, not a copy: a change made here is what the running game works with. The
// pointer is dereferenced unchecked, so a game must have been started first.
QuandleGamePlaySave& Play() { return *UITemplate::Scores::Instance().GamePlaySave(); }

class PuzzleScenarioTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no saved data passes from one test to
    // another. It outlives the GameProcess objects in the test body, which lets two of them in
    // turn use the same data.
    TempDataDir dir;
};

TEST_F(PuzzleScenarioTest, ScriptedGameSpinsScoresAndGrowsTheGrid) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    Json puzzle = game.Puzzle();
    EXPECT_EQ(puzzle["gridSize"], 3);
    ASSERT_EQ(puzzle["cells"].size(), 9u);
    // Kept for the recall below, where finding every cell must bring back the same number of lit
    // cells.
    const long lit = Count(Looks(puzzle), "lit");
    EXPECT_EQ(lit, static_cast<long>(puzzle["_pResults"].size())) << "every cell to find is lit, and no other";
    EXPECT_TRUE(lit >= 1 && lit <= 3) << lit;

    game.Click(puzzle["startRotationControl"]);
    // The spin takes about a second: 0.9 s falls just short of its end, and the further 0.15 s
    // goes past it.
    game.Run(0.9);
    EXPECT_TRUE(game.Puzzle()["_isStartRotation"]) << "still spinning after 0.9 s";
    game.Run(0.15);
    puzzle = game.Puzzle();
    EXPECT_TRUE(puzzle["_isCheckCorrect"]);
    const auto euler = puzzle["eulerAngles"].get<std::vector<float>>();
    EXPECT_NEAR(euler[0], 0, 1e-3);
    EXPECT_NEAR(euler[1], 0, 1e-3);
    // A quarter turn may go either way, and a turn of -90 degrees is reported as 270.
    EXPECT_TRUE(std::abs(euler[2] - 90) < 1e-3 || std::abs(euler[2] - 270) < 1e-3) << euler[2];
    EXPECT_EQ(Count(Looks(puzzle), "lit"), 0) << "the lit cells turn grey for the recall";

    // The indices come from the snapshot taken before the first tap, so the list being walked does
    // not change as cells are found.
    for (int index : puzzle["_pResults"].get<std::vector<int>>()) game.Click(CellPath(puzzle, index));
    EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], 1);
    EXPECT_EQ(Count(Looks(game.Puzzle()), "lit"), lit) << "found cells show green";
    // The turn transition waits in real time: with the game's time stopped it runs all the same.
    game.Ok({{"cmd", "set"}, {"timeScale", 0}});
    // 0.45 s and then 0.1 s more lie on either side of the 0.5 s at which the grid turns grey.
    game.Run(0.45);
    EXPECT_EQ(Count(Looks(game.Puzzle()), "lit"), lit) << "the grid greys 0.5 s later";
    game.Run(0.1);
    EXPECT_EQ(Count(Looks(game.Puzzle()), "lit"), 0);
    EXPECT_TRUE(game.Puzzle()["_change"] == false);
    game.Run(0.5);
    // Game time is started again, with one frame run before the new grid is read.
    game.Ok({{"cmd", "set"}, {"timeScale", 1}});
    game.Frames(1);
    puzzle = game.Puzzle();
    // This counter goes down by one with each new grid.
    EXPECT_EQ(puzzle["timeCChange"], 3) << "the second grid has been built";
    EXPECT_EQ(Count(Looks(puzzle), "lit"), static_cast<long>(puzzle["_pResults"].size()));
    EXPECT_EQ(Count(Looks(puzzle), "grey") + Count(Looks(puzzle), "lit"), 9) << "a fresh grid, nothing marked wrong";

    // Grids 2 to 5 are skipped; the sixth is 4x4 all the same.
    for (int grid = 2; grid <= 5; ++grid) {
        // Four passes skip grids 2, 3, 4 and 5. The runs give the pause panel time to appear
        // before its button is clicked, and the next grid time to be built before the following
        // pause.
        game.Send({{"cmd", "goto"}, {"state", "Pause"}});
        game.Run(1.0);
        game.Click("Canvas/PausePanel/Card/Skip");
        game.Run(2.0);
    }
    puzzle = game.Puzzle();
    EXPECT_EQ(puzzle["gridSize"], 4);
    EXPECT_EQ(puzzle["cells"].size(), 16u);
    EXPECT_EQ(game.State()["GameState"], "GamePlay");
}

TEST_F(PuzzleScenarioTest, ReadyFadesWhileTheGridSpinsAndCellsStandUprightAfterTheSnap) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    const std::string ready = game.Puzzle()["startRotationControl"];
    game.Click(ready);
    // Half the quarter turn: the diagonal of the board, turning with its cells, lies across the
    // screen, clear of its sides and of the countdown and the prices.
    game.Run(0.47);
    // Asks the game anew on each call, so a rectangle is the one at the moment of the call, here
    // in the middle of the spin.
    const auto rect = [&](const std::string& path) { return game.Ok({{"cmd", "get"}, {"path", path}})["screenRect"]; };
    const std::string board = "Canvas/GamePanel/GameField/Board/";
    // The backing and the grid must turn together, since the checks below measure only the backing
    // and take it for the whole board.
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", board + "Backing"}})["eulerAngles"],
              game.Ok({{"cmd", "get"}, {"path", board + "Grid"}})["eulerAngles"]);
    const Json field = rect(board + "Backing");
    const float left = field["x"], top = field["y"], width = field["width"], height = field["height"];
    EXPECT_GE(left, 40.0f);
    EXPECT_LE(left + width, 1040.0f);
    // A square's bounding box is widest at 45 degrees: a side of 700 gives about 990. The lower
    // limit proves the measurement was made in mid-turn; with the two side limits above, the width
    // must lie between 950 and 1000.
    EXPECT_GT(width, 950.0f) << "turned near 45 degrees";
    const Json timer = rect("Canvas/GamePanel/GameField/Timer");
    // Screen y grows downwards, so the timer's bottom edge must not pass the board's top, and the
    // prices must start at or below its bottom.
    EXPECT_LE(timer["y"].get<float>() + timer["height"].get<float>(), top);
    for (const char* price : {"Canvas/GamePanel/Hint/Cost", "Canvas/GamePanel/Skip/Cost"})
        EXPECT_GE(rect(price)["y"].get<float>(), top + height) << price;
    const Json control = game.Ok({{"cmd", "get"}, {"path", ready}});
    EXPECT_FALSE(control["interactable"]) << "a press while spinning does nothing";
    EXPECT_FLOAT_EQ(control["opacity"].get<float>(), 0.0f);
    game.Run(0.6);
    const Json puzzle = game.Puzzle();
    ASSERT_TRUE(puzzle["_isCheckCorrect"]);
    // Both directions pass: 90 and 270 are each 90 away from 180.
    EXPECT_NEAR(std::abs(puzzle["eulerAngles"][2].get<float>() - 180), 90, 1e-3) << "a quarter turn";
    for (const auto& cell : puzzle["cells"]) {
        // The empty part stands for the cell itself; the other two are its children.
        for (const std::string part : {"", "/Shadow", "/Ghost"}) {
            const auto euler = game.Ok({{"cmd", "get"}, {"path", cell["path"].get<std::string>() + part}})["eulerAngles"];
            for (int axis = 0; axis < 3; ++axis) {
                const float angle = euler[axis];
                // Angles just under a full circle count as close to zero: 359.995 gives 0.005.
                EXPECT_NEAR(std::min(angle, 360 - angle), 0, 1e-2) << cell["path"] << part << " axis " << axis;
            }
        }
    }
    game.SolveGrid();
    game.Run(1.2);
    const Json next = game.Ok({{"cmd", "get"}, {"path", ready}});
    EXPECT_TRUE(next["interactable"]);
    EXPECT_FLOAT_EQ(next["opacity"].get<float>(), 1.0f) << "back for the next grid";
}

TEST_F(PuzzleScenarioTest, CountdownRoundsHalvesToEvenAndEndsOneFrameLate) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    game.Spin();
    const float dt = 1.0f / 60.0f;
    // The halves tell the rounding rules apart: rounding half up would show 15 for 14.5, and
    // rounding half down would show 13 for 13.5. The last row rules out rounding up, which would
    // show 1.
    const struct {
        float Remaining;
        const char* Shown;
    } rows[] = {{14.5f, "14"}, {13.5f, "14"}, {0.4f, "0"}};
    for (const auto& row : rows) {
        // The next frame takes dt off the countdown before the text is read, so dt is added here
        // to leave the row's value.
        Play().TimeCRunning = row.Remaining + dt;
        game.Frames(1);
        EXPECT_EQ(game.Puzzle()["TimeText"], row.Shown) << row.Remaining;
    }
    game.Ok({{"cmd", "audio"}});
    // Half a frame of time is used up by the first frame, yet the game only ends in the second.
    Play().TimeCRunning = dt / 2;
    game.Frames(1);
    EXPECT_EQ(game.State()["GameState"], "GamePlay") << "the frame that uses the time up does not end the game";
    game.Frames(1);
    EXPECT_EQ(game.State()["GameState"], "EndGame");
    const Json audio = game.Ok({{"cmd", "audio"}});
    // Running out of time ends the game without this clip, unlike the third wrong tap in the next
    // test.
    for (const auto& event : audio["events"]) EXPECT_NE(event["clip"], "game_over");
}

TEST_F(PuzzleScenarioTest, ThirdWrongTapEndsTheGameInItsOwnFrameWithBothClips) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    game.Spin();
    const Json puzzle = game.Puzzle();
    const int red = GreyCell(puzzle);
    game.Click(CellPath(puzzle, red));
    game.Click(CellPath(puzzle, red));
    EXPECT_EQ(game.State()["GamePlaySave"]["Incorrect"], 1) << "a second tap on a red cell costs nothing";
    EXPECT_EQ(Looks(game.Puzzle())[red], "wrong");
    game.TapWrongCell();
    EXPECT_EQ(game.State()["GamePlaySave"]["Incorrect"], 2);
    // The answer is dropped on purpose. Two wrong taps have already been made, and the check for
    // the "wrong" clip below must rest on a later answer.
    game.Ok({{"cmd", "audio"}});
    // The looks are read anew to pass over the two red cells, while the path can come from the
    // older snapshot because the grid is still the same.
    const std::string wrong = CellPath(puzzle, GreyCell(game.Puzzle()));
    const auto rect = game.Ok({{"cmd", "get"}, {"path", wrong}})["screenRect"];
    const double x = rect["x"].get<double>() + rect["width"].get<double>() / 2;
    const double y = rect["y"].get<double>() + rect["height"].get<double>() / 2;
    // Only the press is sent, at the middle of the cell, and the state is read with no release and
    // no further frames: the press itself must end the game.
    game.Ok({{"cmd", "pointer"}, {"x", x}, {"y", y}, {"phase", "down"}});
    EXPECT_EQ(game.State()["GameState"], "EndGame");
    std::vector<std::string> clips;
    const Json audio = game.Ok({{"cmd", "audio"}});
    for (const auto& event : audio["events"]) clips.push_back(event["clip"]);
    EXPECT_NE(std::find(clips.begin(), clips.end(), "wrong"), clips.end()) << audio.dump();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "game_over"), clips.end());
}

TEST_F(PuzzleScenarioTest, PressesOutsideRecallAndOnFoundCellsAreNotJudged) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    Json puzzle = game.Puzzle();
    // One wrong cell and one right cell are pressed before the spin. Had they been judged, the
    // first would have counted as a mistake.
    game.Click(CellPath(puzzle, GreyCell(puzzle)));
    game.Click(CellPath(puzzle, puzzle["_pResults"][0]));
    game.Spin();
    EXPECT_EQ(game.State()["GamePlaySave"]["Incorrect"], 0) << "memorise-phase presses are dropped";
    puzzle = game.Puzzle();
    const int found = puzzle["_pResults"][0];
    game.Click(CellPath(puzzle, found));
    // Read after the first press has been judged, so the comparison below shows what the second
    // press alone did.
    const auto remaining = game.Puzzle()["_pResults"];
    game.Click(CellPath(puzzle, found));
    EXPECT_EQ(game.Puzzle()["_pResults"], remaining);
    EXPECT_EQ(game.State()["GamePlaySave"]["Incorrect"], 0) << "a found cell ignores presses";
}

TEST_F(PuzzleScenarioTest, PausedGameContinuesInANewProcessWithItsTime) {
    float saved = 0;
    {
        // The inner block ends this process before the second one starts on the same directory;
        // only the stored data and `saved` carry over.
        GameProcess game(dir.Path());
        game.StartNewGame();
        game.Spin();
        game.Run(2.0);
        game.Click("Canvas/GamePanel/Pause");
        const auto prefs = game.Ok({{"cmd", "prefs"}})["prefs"];
        // The preference holds the save as a string of JSON, so it has to be parsed a second time.
        const auto stored = Json::parse(prefs["GameSave"]["value"].get<std::string>());
        saved = stored["GamePlaySave"]["TimeCRunning"];
        EXPECT_NEAR(saved, 13.0f, 0.2f) << "two seconds of recall used";
    }
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    EXPECT_TRUE(game.Ok({{"cmd", "get"}, {"path", "Canvas/HomePanel/StartButtons/Continue"}})["activeInHierarchy"]);
    game.Click("Canvas/HomePanel/StartButtons/Continue");
    game.Run(1.0);
    const Json puzzle = game.Puzzle();
    EXPECT_EQ(puzzle["gridSize"], 3);
    EXPECT_EQ(puzzle["cells"].size(), 9u);
    // A second has run since Continue, yet the time may differ by only 0.05 s: the countdown must
    // stand still until the player spins again.
    EXPECT_NEAR(puzzle["GamePlaySave"]["TimeCRunning"].get<float>(), saved, 0.05f);
    EXPECT_TRUE(game.State()["FromSave"]);
}

TEST_F(PuzzleScenarioTest, PauseDuringTheTurnTransitionThenContinueGivesTheNextGrid) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    game.Spin();
    game.SolveGrid();
    // 0.3 s is short of the 0.5 s at which the solved grid turns grey, so the pause falls inside
    // the transition.
    game.Run(0.3);
    game.Ok({{"cmd", "goto"}, {"state", "Pause"}});
    game.Run(1.0);
    game.Click("Canvas/PausePanel/Card/Continue");
    game.Run(2.0);
    const Json puzzle = game.Puzzle();
    EXPECT_EQ(game.State()["GameState"], "GamePlay");
    EXPECT_EQ(puzzle["timeCChange"], 3) << "the second grid has been built";
    EXPECT_TRUE(puzzle["_change"] == false);
    EXPECT_GE(Count(Looks(puzzle), "lit"), 1);
    EXPECT_TRUE(game.Ok({{"cmd", "get"}, {"path", puzzle["startRotationControl"]}})["activeInHierarchy"]);
}

// Each game of a run starts with its own record on the counters, and with the skip unusable.
TEST_F(PuzzleScenarioTest, EveryNewGameOfARunStartsItsCountersAtZero) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    game.SeeTheWheelOffer();
    for (int round = 0; round < 3; ++round) {
        game.Click("Canvas/HomePanel/StartButtons/NewGame");
        game.Run(1.0);
        EXPECT_EQ(game.Text("Canvas/GamePanel/TopBar/Score/Value"), "0") << "game " << round + 1;
        EXPECT_EQ(game.Text("Canvas/GamePanel/TopBar/Mistakes/Value"), "0 / 3") << "game " << round + 1;
        EXPECT_FALSE(game.Ok({{"cmd", "get"}, {"path", "Canvas/GamePanel/Skip"}})["interactable"]) << "game " << round + 1;
        // Leaves points behind, so that in the second and third rounds a counter carried over from
        // the previous game would show.
        Play().SetCorrect(12);
        game.LoseGame();
        game.Run(1.0);
        ASSERT_EQ(game.State()["GameState"], "EndGame");
        game.Ok({{"cmd", "goto"}, {"state", "Home"}});
        game.Run(1.0);
    }
}

// The game panel's skip costs score points and is usable from that many on.
TEST_F(PuzzleScenarioTest, PanelSkipIsUsableFromItsScoreCostAndChargesIt) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    const std::string skip = "Canvas/GamePanel/Skip";
    const int cost = UITemplate::SimpleGamePlayManager::HintScoreCost;
    // The two scores on either side of the limit: one point short must leave the button disabled,
    // the exact cost must enable it.
    for (const int score : {cost - 1, cost}) {
        Play().SetCorrect(score);
        EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", skip}})["interactable"], score >= cost) << score;
    }
    // Two points above the cost, so the charge leaves exactly 2 and the best score stays at the
    // higher value.
    Play().SetCorrect(cost + 2);
    const int gridsLeft = game.Puzzle()["timeCChange"];
    game.Click(skip);
    EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], 2);
    EXPECT_EQ(game.State()["BestScore"], cost + 2) << "a skip never lowers the best score";
    EXPECT_FALSE(game.Ok({{"cmd", "get"}, {"path", skip}})["interactable"]);
    game.Run(1.2);
    EXPECT_EQ(game.Puzzle()["timeCChange"], gridsLeft - 1) << "the skipped grid was replaced by the next";
}

TEST_F(PuzzleScenarioTest, HintDuringRecallShowsOneUnfoundCellForASecondAndTakesTheCoins) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    const int coins = game.State()["Coin"];
    const std::string hint = "Canvas/GamePanel/Hint";
    EXPECT_FALSE(game.Ok({{"cmd", "get"}, {"path", hint}})["interactable"]) << "nothing to show while memorising";
    game.Click(hint);
    // Calls the action directly, past the disabled button, so the refusal outside recall cannot
    // depend on the button alone.
    UITemplate::GameEvents::HintAction();
    EXPECT_EQ(game.State()["Coin"], coins) << "a hint outside recall takes nothing";
    EXPECT_EQ(Count(Looks(game.Puzzle()), "hint"), 0);

    game.Spin();
    EXPECT_TRUE(game.Ok({{"cmd", "get"}, {"path", hint}})["interactable"]);
    // Taken before the hint, to check both that the shown cell was unfound and that the hint left
    // the list unchanged.
    const auto unfound = game.Puzzle()["_pResults"].get<std::vector<int>>();
    game.Click(hint);
    EXPECT_EQ(game.State()["Coin"], coins - UITemplate::Utilities::GetAppInfo().NumCoinForHint);
    const Json puzzle = game.Puzzle();
    const auto looks = Looks(puzzle);
    ASSERT_EQ(Count(looks, "hint"), 1);
    const int shown = static_cast<int>(std::find(looks.begin(), looks.end(), "hint") - looks.begin());
    EXPECT_NE(std::find(unfound.begin(), unfound.end(), shown), unfound.end()) << "the hint shows a cell still to find";
    EXPECT_EQ(puzzle["_pResults"].get<std::vector<int>>(), unfound) << "showing is not finding";
    game.Run(1.05);
    EXPECT_EQ(Count(Looks(game.Puzzle()), "hint"), 0) << "after about a second the cell is grey again";
    game.Click(CellPath(puzzle, shown));
    EXPECT_EQ(Looks(game.Puzzle())[shown], "lit") << "the shown cell can still be tapped";
    EXPECT_EQ(game.State()["GamePlaySave"]["Incorrect"], 0);
}

} // namespace

namespace {

// After a tumble about X or Y the cells are mirrored on screen; a tap at a lit cell's drawn place
// must still find that cell.
TEST(PuzzleTumbleTest, TapsFindTheLitCellsAfterAFlipAboutXOrY) {
    TempDataDir dir;
    GameProcess game(dir.Path(), 3);
    game.StartNewGame();
    bool flipped = false;
    for (int grid = 0; grid < 12 && !flipped; ++grid) {
        // Set again for each grid, so each solve starts from 15 points and must reach 16: a grid
        // scores one point, however many cells it has.
        UITemplate::Scores::Instance().GamePlaySave()->SetCorrect(15);
        game.Spin();
        const Json puzzle = game.Puzzle();
        const std::string kind = puzzle["rotationType"];
        // Set before the solve but tested only at the top of the loop, so the first flipped grid
        // is still solved and checked before the loop ends.
        flipped = kind.find('X') != std::string::npos || kind.find('Y') != std::string::npos;
        const int before = game.State()["GamePlaySave"]["Correct"];
        game.SolveGrid();
        // Seed 3 gives every one of these grids a cell to find, so each solve must score.
        ASSERT_FALSE(puzzle["_pResults"].empty()) << kind << " grid " << grid;
        EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], before + 1) << kind << " grid " << grid;
        EXPECT_EQ(game.State()["GamePlaySave"]["Incorrect"], 0) << kind;
        // Lets the turn transition finish, so the next Spin acts on a new grid.
        game.Run(1.2);
    }
    EXPECT_TRUE(flipped) << "no X or Y tumble was drawn";
}

} // namespace
