/*
 * Checks what the settings and rating screens send out of the game, when the music choice reaches
 * storage, and how long the praise for a solved grid stays up. Each test starts its own game on
 * the fixture's folder, which lets one of them restart on the same data. Links and audio events
 * are collected by the game process and handed over on request, so a reading covers what happened
 * since the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Device.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// Already percent-encoded, with %3a for the colon and %5b and %5d for the brackets around the
// version. The links are compared as exact text, so even the lower case of the hex digits counts.
const std::string Subject = "Kelvaro%20Mind%3a%20Torsigrid%20%5b" TORSIGRID_VERSION "%5d%20Support";

// Takes the links out of the list as well as returning them; the checks below expect just the
// newest link each time.
std::vector<std::string> Opened(GameProcess& game) { return game.Ok({{"cmd", "links"}})["opened"]; }
bool Active(GameProcess& game, const std::string& path) {
    return game.Ok({{"cmd", "get"}, {"path", path}})["activeInHierarchy"];
}

class SettingsScenarioTest : public ::testing::Test {
protected:
    TempDataDir dir;
};

TEST_F(SettingsScenarioTest, TheSettingsControlsOpenTheirLinksExactly) {
    GameProcess game(dir.Path());
    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    game.Run(1.0);
    EXPECT_EQ(game.Text("Canvas/SettingsPanel/Card/LanguageName"), "English");
    const struct {
        const char* Control;
        std::string Link;
    } rows[] = {{"Feedback", "mailto:support@torsigrid.example?subject=" + Subject + "&body="},
                {"Follow", "https://twitter.com/torsigrid"},
                {"Privacy", "https://torsigrid.example/privacy"}};
    for (const auto& row : rows) {
        game.Click(std::string("Canvas/SettingsPanel/Card/") + row.Control);
        EXPECT_EQ(Opened(game), std::vector<std::string>{row.Link}) << row.Control;
    }
}

TEST_F(SettingsScenarioTest, MusicOffPausesAtOnceAndIsStoredOnlyWhenSettingsIsLeft) {
    const auto storedMusic = [](GameProcess& game) {
        const Json prefs = game.Ok({{"cmd", "prefs"}})["prefs"];
        // Nothing stored yet: a new record, whose music is on.
        if (!prefs.contains("GameSave")) return true;
        return Json::parse(prefs["GameSave"]["value"].get<std::string>())["IsMusic"].get<bool>();
    };
    {
        GameProcess game(dir.Path());
        game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
        game.Run(1.0);
        // Discards the events from startup, so a pause found afterwards comes from the switch.
        game.Ok({{"cmd", "audio"}});
        game.Click("Canvas/SettingsPanel/Card/Music/Switch");
        EXPECT_EQ(game.State()["IsMusic"], false);
        const Json events = game.Ok({{"cmd", "audio"}})["events"];
        EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const Json& e) { return e["action"] == "pause"; }))
            << events.dump();
        EXPECT_TRUE(storedMusic(game)) << "a game killed now comes back with music";
        // Leaving the screen is what writes the record: the same lookup gives true before this and
        // false after it.
        game.Ok({{"cmd", "back"}});
        game.Run(1.0);
        EXPECT_FALSE(storedMusic(game));
    }
    GameProcess restarted(dir.Path());
    restarted.Run(0.5);
    EXPECT_EQ(restarted.State()["IsMusic"], false);
}

TEST_F(SettingsScenarioTest, ThreeStarsMailTheRecommendationFourTheStoreAndElsewhereNothing) {
    GameProcess game(dir.Path());
    game.Ok({{"cmd", "goto"}, {"state", "Rate"}});
    game.Run(1.0);
    game.Click("Canvas/RatePanel/Card/Stars/Star3");
    // Pressed while the three-star choice is still waiting to act. The single mail link below
    // shows that the second press is dropped.
    game.Click("Canvas/RatePanel/Card/Stars/Star5");
    game.Run(0.6);
    EXPECT_EQ(Opened(game), std::vector<std::string>{"mailto:support@torsigrid.example?subject=" + Subject +
                                                     "&body=My%20recommendations%20for%20improving%20the%20game%3a%20"});
    game.Click("Canvas/RatePanel/Card/Stars/Star4");
    game.Run(0.6);
    EXPECT_EQ(Opened(game), std::vector<std::string>{"market://details?id=com.torsigrid.game"});
    // Changes the platform under the running game, so the link must be chosen at the press and not
    // at startup.
    engine::Device::SetPlatform(engine::RuntimePlatform::Other);
    game.Click("Canvas/RatePanel/Card/Stars/Star5");
    game.Run(0.6);
    EXPECT_TRUE(Opened(game).empty());
}

TEST_F(SettingsScenarioTest, ASolvedGridIsPraisedForAMoment) {
    GameProcess game(dir.Path());
    const std::string word = "Canvas/GamePanel/Compliment/Word";
    game.StartNewGame();
    EXPECT_FALSE(Active(game, word));
    game.Spin();
    game.SolveGrid();
    // One frame is enough for the word to appear; after 1.3 s more it must be off again.
    game.Frames(1);
    EXPECT_TRUE(Active(game, word));
    EXPECT_FALSE(game.Text(word).empty());
    game.Run(1.3);
    EXPECT_FALSE(Active(game, word));
}

} // namespace
