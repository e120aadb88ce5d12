/*
 * Drives the home screen of a running game by commands and compares the JSON replies with what a
 * player should see. Time passes only where a test asks for it, so each check belongs to a chosen
 * moment of the introduction, the logo taps or the sparkle burst. The fixture gives its tests a
 * fresh data directory and game, while the caption test builds one per language because the
 * language is set before the first frames run.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

class HomeScenarioTest : public ::testing::Test {
protected:
    Json Home() { return game.Ok({{"cmd", "home"}}); }
    double Opacity(const std::string& path) { return game.Ok({{"cmd", "get"}, {"path", path}})["opacity"]; }

    // Declared before the game because members are built in this order and destroyed in reverse,
    // so the directory exists before the game opens it and outlives it.
    TempDataDir dir;
    GameProcess game{dir.Path()};
};

TEST_F(HomeScenarioTest, TheFirstHomePlaysTheIntroductionAndLaterVisitsOnlyShowTheButtons) {
    game.Run(0.5);
    Json home = Home();
    EXPECT_TRUE(home["_blockAnimation"]);
    EXPECT_EQ(home["_ghostStage"], "Complete") << "prepared and playing";
    EXPECT_FALSE(home["loader"]) << "offline: nothing to wait for";
    EXPECT_EQ(Opacity("Canvas/HomePanel/StartButtons/NewGame"), 0.0) << "the buttons wait for the ghost";
    // Half a second has already run, so the subtraction brings the total to exactly
    // IntroductionSeconds.
    game.Run(GameProcess::IntroductionSeconds - 0.5);
    home = Home();
    EXPECT_FALSE(home["_blockAnimation"]);
    EXPECT_EQ(home["CanvasScale"], 1.0);
    EXPECT_EQ(Opacity("Canvas/HomePanel/StartButtons/NewGame"), 1.0);

    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    game.Run(1.0);
    game.Ok({{"cmd", "back"}});
    // Looks soon after the return, while a replayed introduction would still hold the flag. The
    // further second below gives the buttons time to reach full opacity.
    game.Run(0.1);
    EXPECT_FALSE(Home()["_blockAnimation"]) << "no second introduction";
    game.Run(1.0);
    EXPECT_EQ(Opacity("Canvas/HomePanel/StartButtons/NewGame"), 1.0);
}

TEST_F(HomeScenarioTest, FiveTapsOnTheLogoReplayTheIntroduction) {
    game.Run(GameProcess::IntroductionSeconds);
    // Stops one tap short, to show that four taps only count. The fifth sets the counter back to 0
    // and starts the introduction.
    for (int tap = 0; tap < 4; ++tap) game.Click("Canvas/HomePanel/Logo");
    EXPECT_EQ(Home()["_clicks"], 4);
    EXPECT_FALSE(Home()["_blockAnimation"]);
    game.Click("Canvas/HomePanel/Logo");
    const Json home = Home();
    EXPECT_EQ(home["_clicks"], 0);
    EXPECT_TRUE(home["_blockAnimation"]);
    EXPECT_NE(home["_ghostStage"], "Complete") << "the ghost prepares its fly-in again";
    game.Run(GameProcess::IntroductionSeconds);
    EXPECT_FALSE(Home()["_blockAnimation"]);
}

TEST_F(HomeScenarioTest, SixQuickTapsOnTheStarBurstIntoThirtySparkles) {
    game.Run(GameProcess::IntroductionSeconds);
    const std::string star = Home()["star"]["path"];
    for (int tap = 0; tap < 6; ++tap) game.Click(star);
    game.Run(0.3);
    // Six taps give thirty particles in total, read after 0.3 seconds while they are still alive.
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", star + "/Burst"}})["particleCount"], 30);
    game.Run(2.0);
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", star + "/Burst"}})["particleCount"], 0) << "the sparkles fade out";
}

// Each round shortcut at the foot of the screen says what it opens, in its own room, in a language
// with long words too.
TEST(HomeShortcutsTest, EachShortcutHasItsCaptionBelowItAndClearOfTheNext) {
    const char* Shortcuts[] = {"Settings", "Packages", "LeaderBoards", "Wheel", "Rate"};
    for (const char* language : {"English", "German"}) {
        SCOPED_TRACE(language);
        TempDataDir dir;
        GameProcess game(dir.Path());
        game.Ok({{"cmd", "set"}, {"language", language}});
        game.Run(GameProcess::IntroductionSeconds);
        // Stays null until the first caption is measured, so "Settings" is compared with nothing
        // and each later caption with its left-hand predecessor in the list.
        Json last;
        for (const char* name : Shortcuts) {
            SCOPED_TRACE(name);
            const std::string path = std::string("Canvas/HomePanel/") + name;
            const Json button = game.Ok({{"cmd", "get"}, {"path", path}})["screenRect"];
            const Json caption = game.Ok({{"cmd", "get"}, {"path", path + "Caption"}})["screenRect"];
            EXPECT_FALSE(game.Text(path + "Caption").empty());
            // One pixel of overlap is tolerated: a button at y 1700 with height 100 lets its
            // caption start at 1799 or lower.
            EXPECT_GE(caption["y"].get<double>(), button["y"].get<double>() + button["height"].get<double>() - 1);
            EXPECT_LE(caption["y"].get<double>() + caption["height"].get<double>(), 1920.0);
            if (!last.is_null()) {
                EXPECT_FALSE(ScreenRectsOverlap(last, caption));
            }
            last = caption;
        }
        if (std::string(language) == "English") {
            EXPECT_EQ(game.Text("Canvas/HomePanel/RateCaption"), "Rate us");
        }
    }
}

} // namespace
