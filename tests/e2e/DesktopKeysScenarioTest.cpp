/*
 * Drives the game with keys and window focus alone, then checks which control has the focus, which
 * screen is up, whether the sound is held and what was stored. The fixture's helpers wrap the
 * driver's key, focus and window commands. Since the game runs inside the test program, the audio
 * backend can be asked directly. A run of about a second follows most inputs, so that a screen
 * change is over before the next key or check.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioBackend.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

class DesktopKeysScenarioTest : public ::testing::Test {
protected:
    void Key(GameProcess& game, const std::string& key) { game.Ok({{"cmd", "key"}, {"key", key}}); }
    // Gives an empty string when nothing is focused, so a comparison fails with a readable message
    // instead of throwing on null.
    static std::string Focused(GameProcess& game) {
        const Json focused = game.Ok({{"cmd", "focus"}})["focused"];
        return focused.is_null() ? "" : focused.get<std::string>();
    }
    // The frame after the command gives the game a chance to notice the change before the caller
    // goes on.
    static void SetWindowFocus(GameProcess& game, bool focused) {
        game.Ok({{"cmd", "set"}, {"windowFocus", focused}});
        game.Frames(1);
    }

    TempDataDir dir;
};

TEST_F(DesktopKeysScenarioTest, EveryScreenOpensFocusedOnItsPrimaryControlAndSpaceStartsTheFirstGame) {
    // The last argument makes this a new player, so the how-to-play popup and the tap-to-start
    // cover both appear and can be checked for focus.
    GameProcess game(dir.Path(), 7, true, false, true);
    game.Run(GameProcess::IntroductionSeconds + 1.0);
    EXPECT_EQ(Focused(game), "Canvas/HowToPlayPopup/Close");
    Key(game, "return");
    game.Run(1.0);
    EXPECT_EQ(Focused(game), "Canvas/HomePanel/StartButtons/NewGame");
    Key(game, "space");
    game.Run(1.0);
    ASSERT_EQ(game.State()["GameState"], "GamePlay");
    EXPECT_EQ(Focused(game), "Canvas/GamePanel/TapToStart");
    // Space takes the cover away, not the pause control hidden under it.
    Key(game, "space");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "GamePlay");
    EXPECT_EQ(Focused(game), "Canvas/GamePanel/GameField/MemorizePanel/Ready");
    Key(game, "p");
    game.Run(1.0);
    EXPECT_EQ(Focused(game), "Canvas/PausePanel/Card/Continue");
    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    game.Run(1.0);
    EXPECT_EQ(Focused(game), "Canvas/SettingsPanel/Back");
    game.Ok({{"cmd", "goto"}, {"state", "Wheel"}});
    game.Run(1.0);
    EXPECT_EQ(Focused(game), "Canvas/WheelPanel/Spin");
}

TEST_F(DesktopKeysScenarioTest, TheFocusRingTakesTheShapeOfTheControlItIsOn) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    // The ring has one child object per look under Frame. Both are checked each time, so two looks
    // shown together would fail.
    const auto shown = [&game](const char* look) {
        return game.Ok({{"cmd", "get"}, {"path", std::string("FocusCanvas/FocusRing/Frame/") + look}})["activeInHierarchy"]
            .get<bool>();
    };
    ASSERT_EQ(Focused(game), "Canvas/HomePanel/StartButtons/NewGame");
    EXPECT_TRUE(shown("Rounded"));
    EXPECT_FALSE(shown("Round"));
    // Steps right until the control is reached, without relying on how many lie between. The limit
    // of 20 keeps a focus that never gets there from looping forever, and the assertion below then
    // reports it.
    for (int step = 0; step < 20 && Focused(game) != "Canvas/HomePanel/HowToPlay"; ++step) Key(game, "right");
    ASSERT_EQ(Focused(game), "Canvas/HomePanel/HowToPlay");
    EXPECT_TRUE(shown("Round"));
    EXPECT_FALSE(shown("Rounded"));
}

TEST_F(DesktopKeysScenarioTest, PPausesAndPressedAgainContinues) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    Key(game, "p");
    // The second press has to arrive on the finished pause screen, not during the change to it.
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Pause");
    Key(game, "p");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "GamePlay");
}

TEST_F(DesktopKeysScenarioTest, LosingTheWindowDuringRecallPausesWithTheTimeLeftStoredAndHoldsTheSound) {
    GameProcess game(dir.Path());
    game.StartNewGame();
    game.Spin();
    // Spin has already waited out the rotation, so these two seconds are spent in the recall phase
    // with the clock running.
    game.Run(2.0);
    ASSERT_EQ(game.State()["GameState"], "GamePlay");
    SetWindowFocus(game, false);
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Pause");
    EXPECT_TRUE(engine::AudioBackend::Current().Suspended());
    // About two seconds of the fifteen were spent before the window went away.
    const float left = game.StoredPlay()["TimeCRunning"];
    // 15 minus 2 leaves about 13. Had the clock kept running in the second after the window went
    // away, about 12 would be left and this bound would fail.
    EXPECT_GT(left, 12.0f);
    EXPECT_LT(left, 13.5f);
    // Back at the window the sound goes on and the game waits for the player.
    SetWindowFocus(game, true);
    game.Run(1.0);
    EXPECT_FALSE(engine::AudioBackend::Current().Suspended());
    EXPECT_EQ(game.State()["GameState"], "Pause");
}

TEST_F(DesktopKeysScenarioTest, OutsideAGameLosingTheWindowOnlyHoldsTheSound) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    SetWindowFocus(game, false);
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Home");
    EXPECT_TRUE(engine::AudioBackend::Current().Suspended());
}

TEST_F(DesktopKeysScenarioTest, MTurnsSoundAndMusicOffTogetherAndOnAgainAndStoresThem) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    // GameSave is stored as JSON text inside a preference, so it is parsed a second time. Each
    // call asks for the preferences again, so a check after a key press never sees the earlier
    // values.
    const auto stored = [&game](const char* name) {
        const Json prefs = game.Ok({{"cmd", "prefs"}})["prefs"];
        return Json::parse(prefs["GameSave"]["value"].get<std::string>())[name].get<bool>();
    };
    // No run follows the key before the preferences are read, so the choice has to be stored with
    // the press itself, not at a later save.
    Key(game, "m");
    EXPECT_FALSE(stored("IsSound"));
    EXPECT_FALSE(stored("IsMusic"));
    Key(game, "m");
    EXPECT_TRUE(stored("IsSound"));
    EXPECT_TRUE(stored("IsMusic"));
}

} // namespace
