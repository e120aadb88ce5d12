/*
 * Plays the accessibility window through driver commands, tapping its switches and then reading
 * back switch states, stored preferences, on-screen rectangles and texts. Every test begins at the
 * home screen of a new data folder. A second GameProcess on the same folder stands for a restart,
 * so what it shows must have been stored by the first. The motion tests run once with the switch
 * off and once with it on, and compare a sample taken during the movement with one at rest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localisation/MultiLanguageTextPic.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// Switches are object names under the popup, Keys are names in the stored preferences. They are
// walked in separate loops, so nothing relies on matching positions.
constexpr const char* Switches[] = {"Shapes", "Contrast", "Motion"};
constexpr const char* Keys[] = {"ShapesOnCells", "HighContrast", "ReducedMotion"};

// Expects a process that has just started: the introduction holds screen changes, so it is waited
// out before the goto. Returns with the popup open and ready for taps.
void OpenAccessibility(GameProcess& game) {
    game.Run(GameProcess::IntroductionSeconds);
    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    game.Run(1.0);
    game.Click("Canvas/SettingsPanel/Accessibility");
    game.Run(0.5);
}

// The popup must be open. Otherwise the lookup fails the test through Ok, and converting the
// absent isOn to bool throws.
bool SwitchOn(GameProcess& game, const std::string& name) {
    return game.Ok({{"cmd", "get"}, {"path", "Canvas/AccessibilityPopup/" + name + "/Switch/State"}})["isOn"];
}

class AccessibilityScenarioTest : public ::testing::Test {
protected:
    TempDataDir dir;
};

TEST_F(AccessibilityScenarioTest, ChoicesStartOffAreStoredAtTheTapAndSurviveARestart) {
    {
        // This block ends the first process before the second opens the same folder.
        GameProcess game(dir.Path());
        OpenAccessibility(game);
        for (const char* name : Switches) EXPECT_FALSE(SwitchOn(game, name)) << name;
        for (const char* name : Switches) game.Click(std::string("Canvas/AccessibilityPopup/") + name + "/Switch");
        for (const char* name : Switches) EXPECT_TRUE(SwitchOn(game, name)) << name;
        // Read straight after the taps with the popup still open, so a choice stored only on
        // closing would fail here.
        const Json prefs = game.Ok({{"cmd", "prefs"}})["prefs"];
        for (const char* key : Keys) EXPECT_EQ(prefs[key]["value"], 1) << key;
    }
    GameProcess again(dir.Path());
    OpenAccessibility(again);
    for (const char* name : Switches) EXPECT_TRUE(SwitchOn(again, name)) << name;
    // The close control closes the window.
    again.Click("Canvas/AccessibilityPopup/Close");
    again.Run(0.6);
    // Send rather than Ok, because a failed lookup is the wanted answer.
    EXPECT_FALSE(again.Send({{"cmd", "get"}, {"path", "Canvas/AccessibilityPopup"}})["ok"]);
}

TEST_F(AccessibilityScenarioTest, ReducedMotionTurnsTheScreenChangeIntoACrossFade) {
    for (const bool reduced : {false, true}) {
        // A folder for each pass, so both begin with the choices off.
        TempDataDir data;
        GameProcess game(data.Path());
        game.Run(GameProcess::IntroductionSeconds);
        // The logo's size at rest has to be measured before home is left; it is the reference for
        // the sample taken midway.
        const Json rest = game.Ok({{"cmd", "get"}, {"path", "Canvas/HomePanel/Logo"}});
        // Both branches end on the settings screen, so the change to home measured below starts
        // from the same place in each pass.
        if (reduced) {
            OpenAccessibility(game);
            game.Click("Canvas/AccessibilityPopup/Motion/Switch");
            game.Click("Canvas/AccessibilityPopup/Close");
            game.Run(0.6);
        } else {
            game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
            game.Run(1.0);
        }
        game.Ok({{"cmd", "goto"}, {"state", "Home"}});
        // The settings screen has faded out and home is on its way in.
        game.Run(0.3);
        // The sample is useful only inside the fade. The opacity bounds prove that it is, since a
        // finished show would have the resting width in both modes.
        const Json midway = game.Ok({{"cmd", "get"}, {"path", "Canvas/HomePanel/Logo"}});
        EXPECT_GT(midway["opacity"].get<float>(), 0.0f) << reduced;
        EXPECT_LT(midway["opacity"].get<float>(), 1.0f) << reduced;
        const float restWidth = rest["screenRect"]["width"], midWidth = midway["screenRect"]["width"];
        if (reduced) {
            EXPECT_FLOAT_EQ(midWidth, restWidth) << "only the opacity changes";
        } else {
            EXPECT_LT(midWidth, restWidth) << "the usual show scales in";
        }
    }
}

TEST_F(AccessibilityScenarioTest, ReducedMotionLetsTheGhostFadeInAtItsRestInsteadOfFlying) {
    for (const bool reduced : {false, true}) {
        TempDataDir data;
        // The ghost moves as the game starts, too early to reach the switch. A first process
        // therefore stores the choice and ends with this block, and the next one starts with it.
        if (reduced) {
            GameProcess first(data.Path());
            OpenAccessibility(first);
            first.Click("Canvas/AccessibilityPopup/Motion/Switch");
        }
        GameProcess game(data.Path());
        game.Run(0.3);
        const Json early = game.Ok({{"cmd", "get"}, {"path", "Canvas/HomePanel/GhostNest/Ghost"}})["screenRect"];
        game.Run(3.0);
        const Json rest = game.Ok({{"cmd", "get"}, {"path", "Canvas/HomePanel/GhostNest/Ghost"}})["screenRect"];
        // Compares the whole rectangle at 0.3 s with the one at 3.3 s. They must be equal with
        // reduced motion and must differ without it, so one check covers both passes.
        EXPECT_EQ(early == rest, reduced) << early << " " << rest;
    }
}

TEST_F(AccessibilityScenarioTest, InHighContrastTheTextsCallTheNearWhiteCellsLitNotGreen) {
    GameProcess game(dir.Path());
    OpenAccessibility(game);
    game.Click("Canvas/AccessibilityPopup/Contrast/Switch");
    game.Click("Canvas/AccessibilityPopup/Close");
    game.Run(0.6);
    game.Ok({{"cmd", "goto"}, {"state", "Home"}});
    game.Run(1.0);
    game.Click("Canvas/HomePanel/HowToPlay");
    game.Run(0.5);
    // The component is fetched once and read on every page, which holds only while the popup stays
    // open.
    auto* pic = game.Scene().Find("Canvas/HowToPlayPopup/Messages/Text")->GetComponent<MultiLanguage::MultiLanguageTextPic>();
    // The two pages that name the colour get a " lit" variant: "Message 0" becomes "Message 0 lit"
    // and "Message 3" becomes "Message 3 lit". The other ids are the usual ones.
    const std::vector<std::string> ids = {"Message 2", "Message 0 lit", "Message 1", "Message 3 lit", "Message 4"};
    for (size_t page = 0; page < ids.size(); ++page) {
        EXPECT_EQ(pic->TranslateId(), ids[page]);
        if (page + 1 == ids.size()) break;
        game.Click("Canvas/HowToPlayPopup/Next");
        game.Frames(2);
    }
    game.Click("Canvas/HowToPlayPopup/Close");
    game.Run(0.6);
    game.Click("Canvas/HomePanel/StartButtons/NewGame");
    // The waits up to here add up to 7.7 s, short of the ten seconds at which the wheel offers
    // itself.
    game.Run(1.0);
    EXPECT_EQ(game.Text("Canvas/GamePanel/GameField/MemorizePanel/Hint"), "Memorize the lit cells");
    EXPECT_EQ(game.Text("Canvas/GamePanel/GameField/BottomButtons"), "Tap where the lit cells went");
}

} // namespace
