#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// The fixture has a method of the same name that hides this constant, so the tests have to write
// ::Connect to get the path.
constexpr const char* Connect = "Canvas/GamePlatformPanel/Card/Connect";

class GameServicesScenarioTest : public ::testing::Test {
protected:
    Json Services() { return game.Ok({{"cmd", "services"}}); }
    // Uses Send and not Ok because a missing loader is an expected answer here and must not fail
    // the test.
    bool LoaderShown() { return game.Send({{"cmd", "get"}, {"path", "Canvas/Loader"}})["ok"] == true; }
    // Answers the first start's prompt with connect.
    void Connect() {
        game.Run(1.0);
        // A failed ASSERT leaves only this helper; the calling test still goes on with its next
        // line.
        ASSERT_EQ(game.State()["GameState"], "GamePlatformMessage");
        game.Click(::Connect);
    }

    // Declared before the game so that the folder exists when the game starts and is removed only
    // after the game has shut down.
    TempDataDir dir;
    GameProcess game{dir.Path(), 7, false};
};

TEST_F(GameServicesScenarioTest, ConnectWaitsBehindTheLoaderUntilTheCopyArrives) {
    game.Ok({{"cmd", "set"}, {"gamesLatency", 2.0}});
    Connect();
    game.Frames(2);
    EXPECT_TRUE(LoaderShown());
    EXPECT_EQ(game.State()["BlockChangeGameState"], true);
    // The command itself still answers ok when the change is blocked, so the state has to be read
    // to see that nothing moved.
    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    EXPECT_EQ(game.State()["GameState"], "GamePlatformMessage") << "the loader blocks screen changes";
    EXPECT_EQ(Services()["pending"], Json::array({"OpenSavedGame"}));
    // With 2 s of latency per call, a loader still up after 3 s and gone by 4.5 s fits two calls
    // in a row, the open that was pending above and then the read, about 4 s together.
    game.Run(3.0);
    EXPECT_TRUE(LoaderShown()) << "the read is still on its way";
    game.Run(1.5);
    EXPECT_FALSE(LoaderShown());
    EXPECT_EQ(Services()["SaveLoaded"], true);
    EXPECT_EQ(game.State()["GameState"], "Home");
}

// Faded out on connect, the prompt stays out of sight behind the loader and while its panel
// hides afterwards, where the panel's own show and hide would bring it back.
TEST_F(GameServicesScenarioTest, ThePromptStaysOutOfSightWhileConnecting) {
    const auto opacity = [this](const char* path) {
        return game.Ok({{"cmd", "get"}, {"path", path}})["opacity"].get<double>();
    };
    const auto panelOn = [this] {
        return game.Ok({{"cmd", "get"}, {"path", "Canvas/GamePlatformPanel"}})["activeSelf"] == true;
    };
    game.Ok({{"cmd", "set"}, {"gamesLatency", 2.0}});
    Connect();
    int waitingFrames = 0;
    int seenWaiting = 0;
    // Looks at the prompt before each single frame, so that even a one-frame flash is counted. The
    // limit of 400 frames turns an endless wait into a failure.
    for (; LoaderShown(); ++waitingFrames) {
        ASSERT_LT(waitingFrames, 400) << "the wait never ended";
        if (opacity("Canvas/GamePlatformPanel/Card") > 0 || opacity("Canvas/GamePlatformPanel/Backdrop") > 0)
            ++seenWaiting;
        game.Frames(1);
    }
    EXPECT_GT(waitingFrames, 60) << "2 s of latency";
    EXPECT_EQ(seenWaiting, 0) << "frames of " << waitingFrames << " with the prompt in sight behind the loader";
    int seenHiding = 0;
    // The same frame-by-frame watch for the time after the loader has gone, until the panel
    // switches itself off.
    for (int frame = 0; panelOn(); ++frame) {
        ASSERT_LT(frame, 60) << "the prompt's panel never hid";
        if (opacity("Canvas/GamePlatformPanel/Card") > 0) ++seenHiding;
        game.Frames(1);
    }
    EXPECT_EQ(seenHiding, 0) << "frames with the prompt in sight as its panel hid";
    // Shown again, the prompt is seen again.
    game.Run(4.0);
    // Guards against the opposite mistake: a fade that is never undone would pass the checks above
    // but leave the prompt invisible for good.
    game.Ok({{"cmd", "goto"}, {"state", "GamePlatformMessage"}});
    game.Run(1.0);
    EXPECT_EQ(opacity("Canvas/GamePlatformPanel/Card"), 1.0);
}

// Out of sight, its buttons are not there either: a second connect or a decline while waiting
// would start a second wait, lose the permission or go back twice.
TEST_F(GameServicesScenarioTest, TapsOnTheFadedPromptDoNothing) {
    // Declines first, so that the prompt can come up a second time over the leaderboards.
    // Returning to that screen, and not to the one before it, is what shows a single step back.
    game.Run(1.0);
    game.Click("Canvas/GamePlatformPanel/Card/Decline");
    game.Run(4.0);
    game.Click("Canvas/HomePanel/LeaderBoards");
    game.Run(1.0);
    game.Click("Canvas/LeaderBoardsPanel/Top10");
    game.Run(1.0);
    ASSERT_EQ(game.State()["GameState"], "GamePlatformMessage");
    game.Ok({{"cmd", "set"}, {"gamesLatency", 2.0}});
    game.Click(::Connect);
    // A few frames let the first press take effect and the prompt leave sight, while the 2 s of
    // latency keep the wait running for the taps that follow.
    game.Frames(10);
    game.Click(::Connect);
    game.Click("Canvas/GamePlatformPanel/Card/Decline");
    EXPECT_EQ(Services()["GooglePlayMessageAllowed"], true);
    const Json canvas = game.Ok({{"cmd", "get"}, {"path", "Canvas"}})["children"];
    // A second wait would show as a second Loader among the canvas's children.
    EXPECT_EQ(std::count(canvas.begin(), canvas.end(), "Loader"), 1) << canvas.dump();
    game.Run(6.0);
    EXPECT_EQ(game.State()["GameState"], "LeaderBoards") << "back once, to the screen the prompt came over";
    EXPECT_EQ(Services()["GooglePlayMessageAllowed"], true);
}

// Once SaveLoaded is true there is nothing to wait for. The checks follow the click with no Run in
// between, so a loader shown even briefly, or a return delayed to later frames, would be caught.
TEST_F(GameServicesScenarioTest, ConnectWhileTheCopyIsLoadedReturnsInTheSameFrame) {
    Connect();
    // Past the home screen's introduction, which holds screen changes.
    game.Run(4.0);
    ASSERT_EQ(Services()["SaveLoaded"], true);
    game.Ok({{"cmd", "goto"}, {"state", "GamePlatformMessage"}});
    game.Run(1.0);
    // The press and the release frame; the release connects and returns at once.
    game.Click(::Connect);
    EXPECT_FALSE(LoaderShown());
    EXPECT_NE(game.State()["GameState"], "GamePlatformMessage");
}

// The answer would take 30 s, but the loader is still up at 4.8 s and gone by 5.2 s, so the
// time-out falls between them. Giving up on the copy leaves the permission as connect set it.
TEST_F(GameServicesScenarioTest, ACopyThatNeverComesEndsAtTheLoadersTimeOut) {
    game.Ok({{"cmd", "set"}, {"gamesLatency", 30.0}});
    Connect();
    game.Run(4.8);
    EXPECT_TRUE(LoaderShown());
    game.Run(0.4);
    EXPECT_FALSE(LoaderShown());
    EXPECT_EQ(game.State()["GameState"], "Home");
    EXPECT_EQ(Services()["GooglePlayMessageAllowed"], true);
}

TEST_F(GameServicesScenarioTest, ARefusedSignInEndsTheWaitAndKeepsThePermission) {
    game.Ok({{"cmd", "set"}, {"refuseSignIn", true}});
    Connect();
    game.Run(0.5);
    EXPECT_EQ(game.State()["GameState"], "Home");
    const Json services = Services();
    EXPECT_EQ(services["IsLogined"], false);
    // True although the sign-in failed, so this flag cannot be read as proof that a copy was
    // received.
    EXPECT_EQ(services["SaveLoaded"], true);
    EXPECT_EQ(services["GooglePlayMessageAllowed"], true);
    const Json lines = game.Ok({{"cmd", "log"}})["lines"];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Not Success Login GameCenter"), lines.end());
}

// A newer copy from another device is adopted after sign-in; the next save writes it back.
TEST_F(GameServicesScenarioTest, ANewerCloudCopyIsAdoptedAndSavedBack) {
    // The modified value is the same instant as LastSaveDate, in milliseconds since the Unix
    // epoch. Both have to be later than the local save for the copy to count as newer.
    game.Ok({{"cmd", "set"},
             {"cloudCopy", {{"text", R"({"LastSaveDate":"2030-01-01T00:00:00Z","BestScore":41,"Language":"de"})"},
                            {"modified", 1893456000000.0}}}});
    Connect();
    game.Run(1.0);
    EXPECT_EQ(game.State()["BestScore"], 41);
    EXPECT_EQ(game.State()["CurrentLanguage"], "de");
    game.StartNewGame();
    const Json copy = Services()["cloudCopy"];
    EXPECT_NE(copy["text"].get<std::string>().find("\"BestScore\":41"), std::string::npos) << copy.dump();
}

TEST_F(GameServicesScenarioTest, AHostileCloudCopyChangesNothingOutsideTheDataFolder) {
    // Where "Languages/../../x" would lead from the assets and from the data folder.
    const std::filesystem::path targets[] = {std::filesystem::path(TORSIGRID_SOURCE_DIR) / "assets/../../x",
                                             std::filesystem::path(TORSIGRID_SOURCE_DIR) / "assets/../../x.json",
                                             dir.Path() / "../../x", dir.Path() / "../../x.json"};
    // An object left open after its last comma; each copy below adds one more field and the
    // closing brace.
    const std::string dated = R"({"LastSaveDate":"2030-01-01T00:00:00Z","BestScore":99,)";
    // In turn: a language code that is a relative path, a text of more than 100 KiB, and arrays
    // nested 10,000 deep. The game is not restarted between them, so each also has to leave it
    // able to take the next.
    const std::string copies[] = {
        dated + R"("Language":"../../x"})",
        dated + R"("Pad":")" + std::string(100 * 1024, 'x') + "\"}",
        dated + R"("Deep":)" + std::string(10000, '[') + std::string(10000, ']') + "}",
    };
    for (const std::string& text : copies) {
        game.Ok({{"cmd", "set"}, {"cloudCopy", {{"text", text}, {"modified", 1893456000000.0}}}});
        game.Ok({{"cmd", "goto"}, {"state", "GamePlatformMessage"}});
        game.Run(1.0);
        game.Click(::Connect);
        game.Run(4.0);
        // The score of 99 stands in all three copies ahead of the field that differs, so it would
        // show up here even if a copy were adopted only in part.
        EXPECT_NE(game.State()["BestScore"], 99) << text.substr(0, 80);
        EXPECT_EQ(game.State()["CurrentLanguage"], "en");
    }
    for (const auto& target : targets) EXPECT_FALSE(std::filesystem::exists(target)) << target;
    const Json prefs = game.Ok({{"cmd", "prefs"}})["prefs"];
    EXPECT_FALSE(prefs.contains("Language") && prefs["Language"]["value"] == "../../x");
    game.Run(1.0);
    EXPECT_NE(game.State()["GameState"], "GamePlatformMessage") << "the game goes on";
}

// A copy dated far ahead (a clock that ran ahead once) is taken as saved now: the next local
// save supersedes it in the cloud too, and wins at the next start.
TEST(GameServicesClockTest, AFutureDatedCopyIsSupersededByTheNextLocalSave) {
    TempDataDir dir;
    const auto playRecord = [](GameProcess& game) { return game.State()["GamePlaySave"]; };
    {
        GameProcess game{dir.Path(), 7, false};
        game.Ok({{"cmd", "set"},
                 {"cloudCopy", {{"text", R"({"LastSaveDate":"2100-01-01T00:00:00Z","BestScore":41})"},
                                {"modified", 4102444800000.0}}}});
        game.Run(1.0);
        game.Click(Connect);
        game.Run(1.0);
        ASSERT_EQ(game.State()["BestScore"], 41);
        game.LeaveAnEndlessGameOfOneGrid();
        game.Run(1.0);
        const Json lines = game.Ok({{"cmd", "log"}})["lines"];
        EXPECT_NE(std::find(lines.begin(), lines.end(), "Save Success"), lines.end());
        EXPECT_EQ(std::find(lines.begin(), lines.end(), "Save ConflictError"), lines.end());
        ASSERT_FALSE(playRecord(game).is_null());
    }
    GameProcess again{dir.Path(), 7, false};
    again.Run(2.0);
    EXPECT_EQ(again.State()["BestScore"], 41);
    ASSERT_FALSE(playRecord(again).is_null()) << "the cloud copy without the game came back";
    EXPECT_EQ(playRecord(again)["Correct"], 1);
}

// Another device saved a moment ago with a clock a minute ahead: its copy is newer and stays,
// and the save that could not replace it says so.
TEST_F(GameServicesScenarioTest, ASaveOverANewerCopySaysItWroteNothing) {
    Connect();
    game.Run(1.0);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string theirs = R"({"LastSaveDate":"2020-01-01T00:00:00Z","BestScore":7})";
    game.Ok({{"cmd", "set"}, {"cloudCopy", {{"text", theirs}, {"modified", now + 60'000}}}});
    game.Ok({{"cmd", "log"}});
    game.StartNewGame();
    game.Run(1.0);
    const Json lines = game.Ok({{"cmd", "log"}})["lines"];
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Save ConflictError"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Save Success"), lines.end());
    EXPECT_EQ(Services()["cloudCopy"]["text"], theirs);
}

} // namespace
