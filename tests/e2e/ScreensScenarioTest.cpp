/*
 * Plays the game through JSON commands, named clicks and timed runs, then checks which screen is
 * current, which panels are on and what the end-of-game screen shows. The usual path is a command
 * or click, a run long enough for the transition, then a reading of state, scene or stored prefs.
 * Some tests also reach straight into the scene or the Scores singleton, which works because the
 * game runs inside the test's own process. Run lengths matter: a short one catches a transition
 * midway, a longer one sees its result.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "progress/Scores.h"
#include "puzzle/TorsigridGameControls.h"
#include "screens/UiManager.h"
#include "services/Utilities.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// The folder is declared before the game because members are built in that order: the game needs
// the path when it starts, and the folder must outlast it at teardown.
class ScreensScenarioTest : public ::testing::Test {
protected:
    bool Active(const std::string& path) { return game.Ok({{"cmd", "get"}, {"path", path}})["activeInHierarchy"]; }
    std::string AnimatorState(const std::string& path) {
        // Neither the found object nor its Animator is checked for null, so a wrong path crashes
        // the test instead of failing an assertion.
        return game.Scene().Find(path)->GetComponent<engine::Animator>()->CurrentStateName();
    }
    // Runs a second after the request so that callers see the settled screen. Tests that need the
    // middle of a transition send the command themselves and step by frames.
    void Goto(const char* state) {
        game.Ok({{"cmd", "goto"}, {"state", state}});
        game.Run(1.0);
    }
    std::string GameState() { return game.State()["GameState"]; }

    TempDataDir dir;
    GameProcess game{dir.Path()};
};

TEST_F(ScreensScenarioTest, FirstHomeUsesItsFirstShowAndLaterOnesTheShow) {
    game.Run(GameProcess::IntroductionSeconds);
    EXPECT_EQ(AnimatorState("Canvas/HomePanel"), "firstShow");
    Goto("Settings");
    EXPECT_FALSE(Active("Canvas/HomePanel"));
    game.Ok({{"cmd", "back"}});
    game.Run(1.0);
    EXPECT_EQ(GameState(), "Home");
    // The panel has already been shown once by now, so coming back plays the other clip.
    EXPECT_EQ(AnimatorState("Canvas/HomePanel"), "show");
}

TEST_F(ScreensScenarioTest, SettingsStayUnderLanguagesAndAnyScreenUnderTheSignInPrompt) {
    game.Run(GameProcess::IntroductionSeconds);
    Goto("Settings");
    Goto("Languages");
    EXPECT_TRUE(Active("Canvas/SettingsPanel")) << "the settings panel stays underneath";
    EXPECT_TRUE(Active("Canvas/LanguagesPanel"));
    // Going from Languages to Settings closes the upper panel and plays the settings panel's show
    // again, even though that panel never went off.
    Goto("Settings");
    EXPECT_FALSE(Active("Canvas/LanguagesPanel"));
    EXPECT_EQ(AnimatorState("Canvas/SettingsPanel"), "show");
    Goto("GamePlatformMessage");
    EXPECT_TRUE(Active("Canvas/SettingsPanel")) << "the prompt is shown over the previous screen";
    EXPECT_TRUE(Active("Canvas/GamePlatformPanel"));
}

TEST_F(ScreensScenarioTest, APanelKeptOnBeneathIsCoveredAndTakesNoTaps) {
    // Sibling indexes compare only under one parent. The panels read here are all direct children
    // of Canvas, where a higher index is drawn later and so in front.
    const auto sibling = [&](const char* path) { return game.Ok({{"cmd", "get"}, {"path", path}})["siblingIndex"].get<int>(); };
    game.Run(GameProcess::IntroductionSeconds);
    // The second round enters Settings from Home with the settings panel still on from the first,
    // so the order must also come right for a panel that was not switched off.
    for (const char* over : {"Languages", "Rate"}) {
        SCOPED_TRACE(over);
        Goto("Settings");
        Goto(over);
        const std::string panel = std::string("Canvas/") + over + "Panel";
        EXPECT_GT(sibling(panel.c_str()), sibling("Canvas/SettingsPanel")) << "the current screen is drawn in front";
        // The screen in front takes the tap, on its backdrop where it has nothing else.
        for (const char* covered : {"Canvas/SettingsPanel/Card/Rate", "Canvas/SettingsPanel/Card/Music"}) {
            // The click reports what it really hit, which may differ from the path asked for. The
            // slash added to the prefix demands something inside the front panel, such as its
            // backdrop, and not merely a similar name.
            const std::string hit = game.Ok({{"cmd", "click"}, {"path", covered}})["hit"];
            EXPECT_TRUE(hit.starts_with(panel + "/")) << covered << " hit " << hit;
        }
        // Gives a tap that leaked through time to change the screen before the state is compared.
        game.Run(1.0);
        EXPECT_EQ(GameState(), over);
        // Home over the settings panel, which stays on beneath it.
        Goto("Home");
        EXPECT_TRUE(Active("Canvas/SettingsPanel"));
        EXPECT_GT(sibling("Canvas/HomePanel"), sibling("Canvas/SettingsPanel"));
    }
}

TEST_F(ScreensScenarioTest, TheSignInShadeCoversTheWholeScreenWhileThePromptScalesIn) {
    game.Run(1.0);
    game.Ok({{"cmd", "goto"}, {"state", "GamePlatformMessage"}});
    // The rectangle is read before each step, so frame 0 is the shade right after the request,
    // when the panel's scale is likeliest to leave the edges bare.
    for (int frame = 0; frame < 20; ++frame) {
        const Json shade = game.Ok({{"cmd", "get"}, {"path", "Canvas/GamePlatformPanel/Backdrop"}})["screenRect"];
        const float left = shade["x"], top = shade["y"], width = shade["width"], height = shade["height"];
        // Both edges count on each axis: x = -10 with width 1085 would end at 1075 and fail,
        // although it is wider than 1080.
        EXPECT_TRUE(left <= 0 && top <= 0 && left + width >= 1080 && top + height >= 1920)
            << "frame " << frame << ": " << shade;
        game.Frames(1);
    }
}

TEST_F(ScreensScenarioTest, PanelManagerSwitchedOffMidTransitionLetsGoOfTheBlock) {
    game.Run(1.0);
    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    game.Frames(2);
    // Two frames in, the block must be held; without this check the release asserted below could
    // pass with nothing to release.
    ASSERT_TRUE(game.State()["BlockChangeGameState"]);
    auto* ui = game.Scene().Find("Canvas")->GetComponent<UITemplate::UiManager>();
    // No frame is run between the switching and the check, so the release has to come from the
    // toggle itself and not from a later update.
    ui->SetEnabled(false);
    ui->SetEnabled(true);
    EXPECT_FALSE(game.State()["BlockChangeGameState"]);
    // A cleared flag alone is not enough: the next change of screen must also go through.
    Goto("Home");
    EXPECT_EQ(GameState(), "Home");
    EXPECT_TRUE(Active("Canvas/HomePanel"));
}

TEST_F(ScreensScenarioTest, PuzzleWithoutAPlayRecordWaitsInsteadOfFailing) {
    game.StartNewGame();
    game.Spin();
    game.SolveGrid();
    // Dropped while the turn transition waits, as the end-of-game screen drops it.
    UITemplate::Scores::Instance().ClearSave();
    // Well past the 1.2 s that other tests allow between two grids, so the waiting transition has
    // had its chance to meet the absent record.
    game.Run(2.0);
    EXPECT_EQ(GameState(), "GamePlay");
    EXPECT_TRUE(game.State()["GamePlaySave"].is_null());
}

TEST_F(ScreensScenarioTest, PauseSkipIsUsableFromTheSkipPrice) {
    const int price = UITemplate::Utilities::GetAppInfo().NumCoinForSkipGame;
    game.StartNewGame();
    // The two balances on either side of the limit: one coin short leaves Skip disabled, the exact
    // price enables it. Each round reopens the pause panel, so it is shown with that round's
    // balance.
    for (const int coins : {price - 1, price}) {
        UITemplate::Scores::Instance().SetCoin(coins);
        game.Click("Canvas/GamePanel/Pause");
        game.Run(1.0);
        EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", "Canvas/PausePanel/Card/Skip"}})["interactable"], coins >= price)
            << coins << " coins";
        game.Click("Canvas/PausePanel/Card/Continue");
        game.Run(1.0);
        EXPECT_EQ(GameState(), "GamePlay");
    }
}

TEST_F(ScreensScenarioTest, LostGameShowsGameOverAndDropsThePlayRecord) {
    game.StartNewGame();
    game.Spin();
    // Three wrong taps end the game. No grid was solved, hence the score of 0 below.
    for (int tap = 0; tap < 3; ++tap) game.TapWrongCell();
    game.Run(2.0);
    EXPECT_EQ(GameState(), "EndGame");
    const Json title = game.Ok({{"cmd", "get"}, {"path", "Canvas/EndGamePanel/Card/Title"}});
    EXPECT_EQ(title["text"], "Game Over");
    EXPECT_EQ(title["color"], "#FF6B81FF");
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", "Canvas/EndGamePanel/Card/ScoreCircles/Score/Value"}})["text"], "0");
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", "Canvas/EndGamePanel/Card/Cup"}})["sprite"], "ghost_sad");
    // The stored value is itself JSON text inside the prefs JSON, so it is parsed a second time.
    // Reading it here proves the record is gone from storage and not just from memory.
    const auto stored = Json::parse(game.Ok({{"cmd", "prefs"}})["prefs"]["GameSave"]["value"].get<std::string>());
    EXPECT_TRUE(stored["GamePlaySave"].is_null());
}

TEST_F(ScreensScenarioTest, GameThatBeatTheBestOpensWithNewBestAndCountsUpToTheScore) {
    game.StartNewGame();
    for (int grid = 0; grid < 2; ++grid) {
        game.Spin();
        game.SolveGrid();
        // Lets the turn transition finish, so that the next spin meets a new grid.
        game.Run(1.2);
    }
    game.Spin();
    for (int tap = 0; tap < 3; ++tap) game.TapWrongCell();
    // Early enough to see how the screen opens. The further 1.5 s below give the count time to
    // reach 2, one for each solved grid.
    game.Run(0.3);
    const Json title = game.Ok({{"cmd", "get"}, {"path", "Canvas/EndGamePanel/Card/Title"}});
    EXPECT_EQ(title["text"], "New Best");
    EXPECT_EQ(title["color"], "#4FE0D2FF");
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", "Canvas/EndGamePanel/Card/Cup"}})["sprite"], "cup");
    game.Run(1.5);
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", "Canvas/EndGamePanel/Card/ScoreCircles/Score/Value"}})["text"], "2");
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", "Canvas/EndGamePanel/Card/ScoreCircles/Best/Value"}})["text"], "2");
    // By now the flag has been used up, while the best score it announced stays.
    EXPECT_FALSE(game.State()["HasNewHighScore"]);
    EXPECT_EQ(game.State()["BestScore"], 2);
}

TEST_F(ScreensScenarioTest, HomeShowsTheNewBestAfterAGame) {
    game.StartNewGame();
    game.Spin();
    game.SolveGrid();
    game.Run(1.2);
    game.LoseGame();
    game.Run(1.0);
    Goto("Home");
    EXPECT_EQ(game.Text("Canvas/HomePanel/BestScore/Value"), "1");
}

// A stored best is no new best: a saved game continued in a new process and lost below it
// ends "Game Over".
TEST(ContinuedGameScenarioTest, ContinuedAfterARestartBelowTheStoredBestEndsGameOver) {
    TempDataDir dir;
    {
        // The inner scope ends this first game before the second opens the same folder, so all
        // that passes between them is what was stored.
        GameProcess game(dir.Path());
        game.StartNewGame();
        game.Spin();
        game.SolveGrid();
        game.Run(1.2);
        game.LoseGame();
        game.Run(1.0);
        game.Ok({{"cmd", "goto"}, {"state", "Home"}});
        game.Run(1.0);
        // Starts a second game and leaves it on the pause screen, which gives Continue something
        // to resume after the restart.
        game.Click("Canvas/HomePanel/StartButtons/NewGame");
        game.Run(1.0);
        game.Click("Canvas/GamePanel/Pause");
        game.Run(1.0);
        // The comparison below means nothing unless a best of 1 exists: the resumed game is lost
        // without a solved grid, and 0 is below 1.
        ASSERT_EQ(game.State()["BestScore"], 1);
    }
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    EXPECT_FALSE(game.State()["HasNewHighScore"]) << "loading the stored best sets nothing";
    game.Click("Canvas/HomePanel/StartButtons/Continue");
    game.Run(1.0);
    game.LoseGame();
    game.Run(0.3);
    EXPECT_EQ(game.State()["GameState"], "EndGame");
    EXPECT_EQ(game.Text("Canvas/EndGamePanel/Card/Title"), "Game Over");
}

TEST_F(ScreensScenarioTest, RestartReplacesTheGameField) {
    game.StartNewGame();
    game.Spin();
    // One solved grid gives the old game progress, so the Correct count of 0 after the restart
    // shows a real reset.
    game.SolveGrid();
    game.Run(1.2);
    game.Spin();
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    engine::Ref<TorsigridGameControls> old(game.Scene().Find("Canvas/GamePanel/GameField")->GetComponent<TorsigridGameControls>());
    for (int tap = 0; tap < 3; ++tap) game.TapWrongCell();
    game.Run(2.0);
    game.Click("Canvas/EndGamePanel/Card/Restart");
    game.Run(1.5);
    EXPECT_FALSE(old) << "the old puzzle controller is gone";
    EXPECT_EQ(GameState(), "GamePlay");
    const Json puzzle = game.Puzzle();
    EXPECT_EQ(puzzle["gridSize"], 3);
    EXPECT_EQ(puzzle["GamePlaySave"]["Correct"], 0);
}

} // namespace

namespace {

TEST(ShareScenarioTest, TwoQuickPressesShareOneScreenshotWithTheStoreLinks) {
    TempDataDir dir;
    GameProcess game(dir.Path(), 7, true, true);
    game.StartNewGame();
    game.Spin();
    for (int tap = 0; tap < 3; ++tap) game.TapWrongCell();
    game.Run(2.0);
    // Reading the links also empties the list, so the later reading holds just what the two
    // presses caused.
    game.Ok({{"cmd", "links"}});
    game.Click("Canvas/EndGamePanel/Card/Share");
    // Pressed again with no run in between, so the second press lands while the first share is
    // still pending.
    game.Click("Canvas/EndGamePanel/Card/Share");
    game.Run(1.0);
    const Json links = game.Ok({{"cmd", "links"}});
    ASSERT_EQ(links["shares"].size(), 1u) << links.dump();
    const auto& info = UITemplate::Utilities::GetAppInfo();
    EXPECT_EQ(links["shares"][0]["text"],
              "AppStore: " + info.AppStoreShareLink() + "\nGooglePlay: " + info.PlayStoreShareLink());
    const std::string file = links["shares"][0]["file"];
    EXPECT_EQ(file, (dir.Path() / "screenshot.png").string());
    std::ifstream png(file, std::ios::binary);
    // A PNG starts with one non-text byte followed by the letters PNG, hence the offset of 1. The
    // zeroed buffer makes a missing or short file fail the comparison.
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

} // namespace
