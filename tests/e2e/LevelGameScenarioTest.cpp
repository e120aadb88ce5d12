#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/scene/Palette.h"
#include "flow/GameManager.h"
#include "progress/GameHistory.h"
#include "progress/Scores.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// The trailing slash lets a child's name be appended, as in Levels + "Level1".
const std::string Levels = "Canvas/LevelsPanel/Board/LevelList/Content/";
const std::string Clear = "Canvas/LevelClearPanel/Card/";
const std::string Timer = "Canvas/GamePanel/GameField/Timer";
// Both ids are matched against the "id" of each board in the services answer. The tests expect a
// level's result on the first and an endless game's on the second.
constexpr const char* EasyBoard = "CgkItorsigridEAIQAg";
constexpr const char* TopBoard = "CgkItorsigridEAIQAQ";

Json Prefs(GameProcess& game) { return game.Ok({{"cmd", "prefs"}})["prefs"]; }

bool Shown(GameProcess& game, const std::string& path) {
    return game.Ok({{"cmd", "get"}, {"path", path}})["activeInHierarchy"];
}

// The star progress after the record's stars and one more, as [StarLevel, CurrentStar].
Json OneStarOn(const Json& state) {
    // With a TotalStar of 3, a record at [1, 1] gives [1, 2], and one at [1, 2] gives [2, 0]: the
    // star that fills a level also starts the next one at zero.
    const int level = state["StarLevel"];
    const int current = state["CurrentStar"];
    const int total = state["TotalStar"];
    return current + 1 >= total ? Json{level + 1, 0} : Json{level, current + 1};
}

// Has the same shape as the result of OneStarOn, so the two compare directly.
Json StarProgress(const Json& state) { return Json{state["StarLevel"], state["CurrentStar"]}; }

// The signed-in player's score on the board with that id, or null.
Json PlayerScore(GameProcess& game, const std::string& board) {
    // The local copy keeps the boards and rows alive while the loops below refer into them.
    const Json services = game.Ok({{"cmd", "services"}});
    for (const auto& each : services["boards"]) {
        if (each["id"] != board) continue;
        for (const auto& row : each["rows"]) {
            if (row["userName"] == "Player") return row["value"];
        }
    }
    // An absent board and a board without the player's row both end here, so a null result does
    // not tell the two apart.
    return nullptr;
}

// From the home screen, the Easy pack's list of levels.
void OpenEasyLevels(GameProcess& game) {
    // The ASSERT at the end needs a function that returns void, and on failure it leaves only this
    // helper: the calling test carries on.
    game.Click("Canvas/HomePanel/Packages");
    game.Run(1.0);
    game.Click("Canvas/PackagesPanel/Packages/Easy");
    game.Run(1.0);
    ASSERT_EQ(game.State()["GameState"], "Levels");
}

// Signed in through the first start's prompt, with an endless game of one solved grid left on
// the home screen: the level games must leave it, and its best score, alone.
class LevelGameScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Run(1.0);
        game.Click("Canvas/GamePlatformPanel/Card/Connect");
        game.LeaveAnEndlessGameOfOneGrid();
        ASSERT_EQ(game.State()["GameState"], "Home");
        ASSERT_EQ(game.State()["BestScore"], 1);
        // Taken once the endless game has been left, so that it holds the one solved grid. It must
        // stay unchanged in the store whatever a level game does.
        endless = game.StoredPlay();
    }

    // The member hides the free function of the same name, so the leading :: is needed to reach
    // the one that takes a game.
    void OpenEasyLevels() { ::OpenEasyLevels(game); }

    // Solves grids until the level's target is reached or the screen leaves the game.
    void PlayToTarget() {
        // The limit of 20 grids ends the loop even if the level is never cleared. The state is
        // read again before each grid, so after the solve that reaches the target no further spin
        // is tried. The 1.1 seconds cover the turn transition, which has to finish before the next
        // grid can be spun.
        for (int grid = 0; grid < 20 && game.State()["GameState"] == "GamePlay"; ++grid) {
            game.Spin();
            game.SolveGrid();
            game.Run(1.1);
        }
    }

    TempDataDir dir;
    // With false as the last argument the game starts on the sign-in prompt that SetUp answers.
    // Members are built in order and destroyed in reverse, so dir must stand before game: its path
    // is needed first and its directory must outlast the process.
    GameProcess game{dir.Path(), 7, false};
    Json endless;
};

TEST_F(LevelGameScenarioTest, ClearingEasyLevelOneRecordsItRewardsItAndOpensLevelTwo) {
    OpenEasyLevels();
    game.Click(Levels + "Level1");
    game.Run(1.0);
    Json state = game.State();
    ASSERT_EQ(state["GameState"], "GamePlay");
    EXPECT_EQ(state["LevelGame"]["Active"], true);
    EXPECT_EQ(state["LevelGame"]["Target"], 2);
    EXPECT_EQ(state["GamePlaySave"]["Correct"], 0) << "a fresh game, not the endless one";
    EXPECT_EQ(game.Text("Canvas/GamePanel/TopBar/Score/Value"), "0 / 2");
    // Worked out before the first grid is solved, so a star given too early or twice would differ
    // from it at the clear.
    const Json rewarded = OneStarOn(state);

    game.Spin();
    game.SolveGrid();
    game.Run(1.1);
    EXPECT_EQ(game.Text("Canvas/GamePanel/TopBar/Score/Value"), "1 / 2");
    EXPECT_EQ(game.State()["BestScore"], 1) << "a level game leaves the best score alone";
    EXPECT_EQ(game.StoredPlay(), endless) << "every save keeps the endless game";
    game.Spin();
    game.SolveGrid();
    game.Run(1.0);

    state = game.State();
    ASSERT_EQ(state["GameState"], "LevelClear");
    const Json prefs = Prefs(game);
    EXPECT_EQ(prefs["Completed_EASY"]["value"], 1);
    // With a single completed level, the pack's average is that level's own time.
    const double seconds = prefs["AverageTime_EASY"]["value"];
    EXPECT_GT(seconds, 2.0) << "two grids were memorised, spun and solved";
    EXPECT_LT(seconds, 10.0);
    EXPECT_EQ(StarProgress(state), rewarded) << "the pack's star reward";
    EXPECT_TRUE(Shown(game, Clear + "NextLevel"));
    EXPECT_EQ(state["BestScore"], 1);
    EXPECT_EQ(game.StoredPlay(), endless);
    // The level reports its two grids. The endless game has only been left, not ended, so the main
    // board has no row for the player yet.
    EXPECT_EQ(PlayerScore(game, EasyBoard), 2) << "the pack's own board";
    EXPECT_EQ(PlayerScore(game, TopBoard), nullptr);
    EXPECT_EQ(UITemplate::GameHistory::Latest(1).at(0).Mode, UITemplate::GameHistory::LevelMode);

    game.Click(Clear + "NextLevel");
    game.Run(1.0);
    state = game.State();
    ASSERT_EQ(state["GameState"], "GamePlay");
    // Levels count from 1; the index reads 0 while no level has been chosen.
    EXPECT_EQ(state["CurrentLevelIndex"], 2);
    EXPECT_EQ(state["GamePlaySave"]["Correct"], 0);
    EXPECT_EQ(state["LevelGame"]["Target"], 2);
    EXPECT_EQ(game.Text("Canvas/GamePanel/Pack/Level"), "2");
    EXPECT_FALSE(game.Puzzle()["startRotationControl"].is_null()) << "the new level waits at its first grid";

    game.PauseAndGoHome();
    state = game.State();
    EXPECT_EQ(state["LevelGame"]["Active"], false);
    EXPECT_EQ(state["GamePlaySave"], endless) << "the endless game is back";
    EXPECT_EQ(game.StoredPlay(), endless);

    OpenEasyLevels();
    EXPECT_EQ(game.Text("Canvas/LevelsPanel/Progress/Count"), "1/30");
    // An opaque white tint marks a level that can be played, and any other colour is taken as
    // locked.
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", Levels + "Level2"}})["color"], "#FFFFFFFF") << "level 2 available";
    EXPECT_NE(game.Ok({{"cmd", "get"}, {"path", Levels + "Level3"}})["color"], "#FFFFFFFF") << "level 3 still locked";
    game.Click(Levels + "Level2");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "GamePlay");
    EXPECT_EQ(game.State()["CurrentLevelIndex"], 2);
}

TEST_F(LevelGameScenarioTest, LosingALevelShowsTheEndOfGameScreenAndRestartPlaysItAgain) {
    OpenEasyLevels();
    game.Click(Levels + "Level1");
    game.Run(1.0);
    // One solved grid gives the lost level a score of 1 to report, while staying short of the
    // target of 2 that would clear it.
    game.Spin();
    game.SolveGrid();
    game.Run(1.1);
    game.LoseGame();
    game.Run(2.0);
    ASSERT_EQ(game.State()["GameState"], "EndGame");
    EXPECT_EQ(game.Text("Canvas/EndGamePanel/Card/Title"), "Game Over");
    EXPECT_EQ(PlayerScore(game, EasyBoard), 1);
    EXPECT_EQ(PlayerScore(game, TopBoard), nullptr) << "the endless board is not a level's";
    // An absent preference reads as null here, so this checks that a loss writes no completed
    // level at all, not even a zero.
    EXPECT_EQ(Prefs(game)["Completed_EASY"]["value"], nullptr);
    EXPECT_EQ(game.State()["BestScore"], 1);
    EXPECT_EQ(game.StoredPlay(), endless);

    game.Click("Canvas/EndGamePanel/Card/Restart");
    game.Run(1.0);
    Json state = game.State();
    EXPECT_EQ(state["GameState"], "GamePlay");
    EXPECT_EQ(state["LevelGame"]["Active"], true);
    EXPECT_EQ(state["CurrentLevelIndex"], 1);
    EXPECT_EQ(state["GamePlaySave"]["Correct"], 0);

    // Home again: the endless game continues and reports to the main board.
    game.PauseAndGoHome();
    EXPECT_EQ(game.State()["LevelGame"]["Active"], false);
    game.Click("Canvas/HomePanel/StartButtons/Continue");
    game.Run(1.0);
    // This 1 is the grid solved in SetUp; the level's own solved grid must not have been added to
    // it.
    EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], 1);
    game.LoseGame();
    game.Run(2.0);
    EXPECT_EQ(game.State()["GameState"], "EndGame");
    EXPECT_EQ(PlayerScore(game, TopBoard), 1);
}

TEST_F(LevelGameScenarioTest, ATapWhileTheScreenCannotChangeStartsNothingAndRaisesNoLevel) {
    OpenEasyLevels();
    // The block covers just the click. It is lifted before time runs, so a change that was queued
    // instead of dropped would still show up in the state below.
    UITemplate::GameManager::SetBlockChangeGameState(true);
    game.Click(Levels + "Level1");
    UITemplate::GameManager::SetBlockChangeGameState(false);
    game.Run(1.0);
    Json state = game.State();
    EXPECT_EQ(state["GameState"], "Levels");
    EXPECT_EQ(state["LevelGame"]["Active"], false);
    EXPECT_EQ(state["CurrentLevelIndex"], 0);
    EXPECT_EQ(state["GamePlaySave"], endless);

    game.Click(Levels + "Level1");
    game.Run(1.0);
    PlayToTarget();
    ASSERT_EQ(game.State()["GameState"], "LevelClear");
    game.Run(1.0);
    UITemplate::GameManager::SetBlockChangeGameState(true);
    game.Click(Clear + "NextLevel");
    UITemplate::GameManager::SetBlockChangeGameState(false);
    game.Run(1.0);
    state = game.State();
    EXPECT_EQ(state["GameState"], "LevelClear");
    // The index would read 2 if NextLevel had raised it before finding out that the screen could
    // not change.
    EXPECT_EQ(state["CurrentLevelIndex"], 1);
    EXPECT_EQ(state["LevelGame"]["Active"], true);
}

// The pack's pill names the level in play: an endless game has none, before a level or after one.
TEST_F(LevelGameScenarioTest, OnlyALevelGameShowsThePacksPill) {
    const std::string Pill = "Canvas/GamePanel/Pack";
    game.Click("Canvas/HomePanel/StartButtons/Continue");
    game.Run(1.0);
    EXPECT_FALSE(Shown(game, Pill)) << "the endless game";
    game.PauseAndGoHome();
    OpenEasyLevels();
    game.Click(Levels + "Level1");
    game.Run(1.0);
    EXPECT_TRUE(Shown(game, Pill));
    EXPECT_EQ(game.Text(Pill + "/Level"), "1");
    game.PauseAndGoHome();
    game.Click("Canvas/HomePanel/StartButtons/NewGame");
    game.Run(1.0);
    EXPECT_FALSE(Shown(game, Pill)) << "a new endless game after the level";
}

// The daily wheel offers itself over a level game and closes to the home screen: Continue picks
// the level up where it stood, a new game gives it up for a fresh endless one.
TEST_F(LevelGameScenarioTest, ALevelTheWheelInterruptedWaitsOnTheHomeScreenForContinue) {
    for (const bool resume : {true, false}) {
        SCOPED_TRACE(resume ? "Continue" : "New game");
        OpenEasyLevels();
        game.Click(Levels + "Level1");
        game.Run(1.0);
        game.Spin();
        game.SolveGrid();
        game.Run(1.1);
        game.Spin();
        game.TapWrongCell();
        game.Run(2.0);
        const Json before = game.State();
        ASSERT_EQ(before["GamePlaySave"]["Incorrect"], 1);

        game.Ok({{"cmd", "goto"}, {"state", "Wheel"}});
        game.Run(1.0);
        game.Click("Canvas/WheelPanel/Close");
        game.Run(1.0);
        ASSERT_EQ(game.State()["GameState"], "Home");
        ASSERT_TRUE(Shown(game, "Canvas/HomePanel/StartButtons/Continue"));

        game.Click(resume ? "Canvas/HomePanel/StartButtons/Continue" : "Canvas/HomePanel/StartButtons/NewGame");
        game.Frames(1);
        const Json after = game.State();
        EXPECT_EQ(after["GameState"], "GamePlay");
        EXPECT_EQ(after["LevelGame"]["Active"], resume);
        if (resume) {
            EXPECT_EQ(after["CurrentLevelIndex"], 1);
            EXPECT_EQ(after["LevelGame"]["Target"], before["LevelGame"]["Target"]);
            EXPECT_EQ(after["GamePlaySave"]["Correct"], 1);
            EXPECT_EQ(after["GamePlaySave"]["Incorrect"], 1);
            // The game screen runs on while it slides away.
            EXPECT_NEAR(after["GamePlaySave"]["TimeCRunning"].get<double>(),
                        before["GamePlaySave"]["TimeCRunning"].get<double>(), 0.3);
            EXPECT_NEAR(after["LevelGame"]["SecondsPlayed"].get<double>(), before["LevelGame"]["SecondsPlayed"].get<double>(),
                        0.3);
            game.Run(1.0);
            game.PauseAndGoHome();
        } else {
            game.Run(1.0);
            EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], 0) << "a fresh endless game";
            game.PauseAndGoHome();
            // The fresh game left for home replaces the endless game of the fixture; the level's
            // play is gone.
            EXPECT_EQ(game.StoredPlay()["Correct"], 0);
            continue;
        }
        EXPECT_EQ(game.State()["GamePlaySave"], endless) << "the endless game is back";
        EXPECT_EQ(game.State()["LevelGame"]["Active"], false);
    }
}

// A returning player's first level of the Easy pack, from the home screen, at its first grid.
void PlayEasyLevelOne(GameProcess& game) {
    // The wheel's offer comes up by itself after a while on the home screen, so it is dealt with
    // first; otherwise it could cover the buttons clicked next.
    game.Run(GameProcess::IntroductionSeconds);
    game.SeeTheWheelOffer();
    OpenEasyLevels(game);
    game.Click(Levels + "Level1");
    game.Run(1.0);
}

// Ended in the countdown's last seconds, by a cleared level or by a third mistake, a game leaves
// its timer out of the warning: the stopped field counts down no more.
TEST(LevelGameEndTest, AGameEndedInTheCountdownsLastSecondsLeavesTheTimerCalm) {
    // Each row runs as Begin, one Spin, the countdown set to 3 seconds, then End.
    const struct {
        const char* EndState;
        // Up to the memorise phase of the grid that ends the game.
        std::function<void(GameProcess&)> Begin;
        // From the recall, with the countdown in its warning.
        std::function<void(GameProcess&)> End;
    } rows[] = {
        {"LevelClear",
         [](GameProcess& game) {
             // Solves the first of the level's two grids, so that the shared Spin and the
             // SolveGrid in End complete the second and reach the target.
             PlayEasyLevelOne(game);
             game.Spin();
             game.SolveGrid();
             game.Run(1.1);
         },
         [](GameProcess& game) { game.SolveGrid(); }},
        {"EndGame", [](GameProcess& game) { game.StartNewGame(); },
         [](GameProcess& game) {
             for (int tap = 0; tap < 3; ++tap) game.TapWrongCell();
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.EndState);
        // A new directory for each row keeps the first row's progress out of the second.
        TempDataDir dir;
        GameProcess game(dir.Path());
        row.Begin(game);
        game.Spin();
        // Written straight into the record of the game in play instead of waiting out the
        // countdown. The frame after it lets the timer take its warning colour.
        UITemplate::Scores::Instance().GamePlaySave()->TimeCRunning = 3.0f;
        game.Frames(1);
        ASSERT_EQ(game.Ok({{"cmd", "get"}, {"path", Timer}})["color"], Palette::GameOver.ToHex()) << "the warning shows";
        row.End(game);
        ASSERT_EQ(game.State()["GameState"], row.EndState);
        EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", Timer}})["color"], Palette::Text.ToHex());
    }
}

// The sign-in's wait gave up before the cloud answered, and its newer copy arrives during a level
// or a practice: that copy's game is the endless one kept aside, and the game in play goes on.
TEST(KeptGameCloudTest, ANewerCloudCopyArrivingDuringAnotherGameIsTheEndlessGameKeptAside) {
    const struct {
        const char* Game;
        // From the home screen to the first grid.
        std::function<void(GameProcess&)> Start;
        // Zero also marks the row as no level game: the check on LevelGame below expects Active
        // only above zero.
        int LevelIndex;
    } rows[] = {
        {"level",
         [](GameProcess& game) {
             OpenEasyLevels(game);
             game.Click(Levels + "Level1");
         },
         1},
        {"practice", [](GameProcess& game) { game.Click("Canvas/HomePanel/Practice"); }, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Game);
        TempDataDir dir;
        GameProcess game(dir.Path(), 7, false);
        game.Run(1.0);
        // The latency must be longer than the sign-in's wait, and it counts twice, for the open
        // and for the read: the copy arrives about 24 seconds after Connect. The last waiting loop
        // adds up to 20 seconds, enough to cover what is left after the steps before it.
        game.Ok({{"cmd", "set"},
                 {"gamesLatency", 12.0},
                 {"cloudCopy",
                  {{"text", R"({"LastSaveDate":"2030-01-01T00:00:00Z","BestScore":41,"GamePlaySave":{"Correct":5}})"},
                   {"modified", 1893456000000}}}});
        game.Click("Canvas/GamePlatformPanel/Card/Connect");
        // The loader's five seconds, and the home screen's introduction after them.
        game.Run(5.5);
        // A click that changes the screen is dropped while the block is set, so this waits up to
        // ten more seconds for it to clear.
        for (int wait = 0; wait < 20 && game.State()["BlockChangeGameState"] == true; ++wait) game.Run(0.5);
        // If 41 were here already, the copy would have been adopted before the game began, and the
        // case under test would not arise.
        ASSERT_EQ(game.State()["BestScore"], 0) << "no answer yet";
        game.SeeTheWheelOffer();
        row.Start(game);
        game.Run(1.0);
        game.Spin();
        game.SolveGrid();
        game.Run(1.1);
        // The open and the read take the latency each.
        for (int wait = 0; wait < 40 && game.State()["BestScore"] != 41; ++wait) game.Run(0.5);
        const Json state = game.State();
        ASSERT_EQ(state["BestScore"], 41) << "the cloud's copy was adopted";
        EXPECT_EQ(state["GameState"], "GamePlay");
        EXPECT_EQ(state["LevelGame"]["Active"], row.LevelIndex > 0);
        EXPECT_EQ(state["CurrentLevelIndex"], row.LevelIndex);
        // The counts tell the two games apart: 1 is the grid solved above, 5 is the endless game
        // in the cloud's copy.
        EXPECT_EQ(state["GamePlaySave"]["Correct"], 1) << "the game in play";
        game.PauseAndGoHome();
        EXPECT_EQ(game.State()["GamePlaySave"]["Correct"], 5) << "the cloud's endless game is back";
    }
}

TEST(LevelGameRestartTest, TheClearedLevelOutlivesAQuitOnTheLevelClearScreen) {
    TempDataDir dir;
    // Declared outside the block because it has to outlive the first process.
    double seconds = 0.0;
    {
        GameProcess game(dir.Path());
        PlayEasyLevelOne(game);
        for (int grid = 0; grid < 2; ++grid) {
            game.Spin();
            game.SolveGrid();
            game.Run(1.1);
        }
        ASSERT_EQ(game.State()["GameState"], "LevelClear");
        seconds = game.State()["LevelGame"]["SecondsPlayed"];
        // Quits without leaving the LevelClear screen, so the completed level must have been
        // recorded by the time that screen is shown.
        game.Ok({{"cmd", "quit"}});
    }
    GameProcess again(dir.Path());
    again.Run(1.0);
    const Json state = again.State();
    EXPECT_EQ(state["Packs"][0]["CompletedLevel"], 1);
    // One completed level makes the average equal to its time, so the stored value must come back
    // exactly.
    EXPECT_EQ(state["Packs"][0]["AverageCompletedTime"], seconds);
    EXPECT_EQ(state["LevelGame"]["Active"], false);
    EXPECT_EQ(state["GamePlaySave"], nullptr) << "a level game is never stored";
}

} // namespace
