/*
 * Runs two scenarios once for each supported language: choosing it on the language screen, and
 * walking through the main screens to measure their labels. Expected words are read from the asset
 * files in the source tree and not asked of the game, so a wrong lookup in the game cannot confirm
 * itself. Both reach a screen by command or click and then let a second or so pass, so that its
 * transition is over before anything is compared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// Builds the full path from the root down by recursion, so that a failure message names one exact
// label.
std::string Path(const engine::SceneObject& object) {
    return object.Parent() ? Path(*object.Parent()) + "/" + object.Name() : object.Name();
}

// A missing file or an unknown id throws, which fails the test instead of comparing with an empty
// text.
std::string Translation(const std::string& code, const std::string& id) {
    std::ifstream file(std::string(TORSIGRID_SOURCE_DIR) + "/assets/Languages/" + code + ".json");
    return nlohmann::json::parse(file).at(id).get<std::string>();
}

// The name the language list shows for a code.
std::string LanguageName(const std::string& code) {
    std::ifstream file(std::string(TORSIGRID_SOURCE_DIR) + "/assets/Languages.json");
    const auto languages = nlohmann::json::parse(file);
    for (const auto& language : languages.at("LanguageList")) {
        if (language.at("LanguageCode") == code) return language.at("LanguageString");
    }
    // A code that is not listed gives an empty name, which then fails against the button's visible
    // label.
    return {};
}

class LanguageScenarioTest : public ::testing::TestWithParam<const char*> {
protected:
    TempDataDir dir;
};

// Choosing a language on the language screen turns the home screen into it.
TEST_P(LanguageScenarioTest, LanguageButtonTranslatesTheHomeScreen) {
    const std::string code = GetParam();
    GameProcess game(dir.Path());
    game.Run(1.0);
    // Opened by way of Settings, because choosing a language goes back to the screen before the
    // list, as checked below.
    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    game.Run(1.0);
    game.Ok({{"cmd", "goto"}, {"state", "Languages"}});
    game.Run(1.0);
    const std::string button = "Canvas/LanguagesPanel/Card/List/Language " + code;
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", button + "/Label"}})["text"], LanguageName(code));
    game.Click(button);
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Settings");
    EXPECT_EQ(game.State()["CurrentLanguage"], code);
    game.Ok({{"cmd", "goto"}, {"state", "Home"}});
    game.Run(1.0);
    const Json newGame = game.Ok({{"cmd", "get"}, {"path", "Canvas/HomePanel/StartButtons/NewGame/Label"}});
    EXPECT_EQ(newGame["text"], Translation(code, "New game"));
}

// Every label of the screens a player meets, drawn with the real fonts, fits its box: one-line
// buttons shrink, and no word is broken in the middle.
TEST_P(LanguageScenarioTest, EveryTextOnTheMainScreensFitsItsBox) {
    const std::string code = GetParam();
    // Drawn, so that texts are measured with real fonts, and online, so that the sign-in prompt
    // appears. That prompt comes before a language is chosen and is therefore measured in the
    // starting language in every run.
    GameProcess game(dir.Path(), 7, false, true);
    const auto expectAllFit = [&](const std::string& screen) {
        int checked = 0;
        for (engine::Component* component : game.Scene().ComponentsInSceneOrder()) {
            const auto* text = dynamic_cast<const engine::Text*>(component);
            // Hidden and empty labels are skipped, as they have no visible text that could
            // overflow.
            if (!text || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
            ++checked;
            // EXPECT and not ASSERT, so one run lists all the labels that do not fit on a screen.
            EXPECT_TRUE(text->Fits()) << code << " on " << screen << ": " << Path(text->GetSceneObject()) << " \""
                                      << text->GetText() << "\" at " << text->FittedFontSize();
        }
        // Without a minimum, a screen that failed to open and had no labels would pass unnoticed.
        EXPECT_GE(checked, 2) << screen;
    };
    game.Run(1.0);
    expectAllFit("the sign-in prompt");
    game.Click("Canvas/GamePlatformPanel/Card/Decline");
    game.Run(1.0);
    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    game.Run(1.0);
    game.Ok({{"cmd", "goto"}, {"state", "Languages"}});
    game.Run(1.0);
    game.Click("Canvas/LanguagesPanel/Card/List/Language " + code);
    game.Run(1.0);
    // The wheel early, before it offers itself; the lists and the progress screens after it.
    for (const char* state : {"Languages", "Settings", "Wheel", "Home", "Packages", "Levels", "Statistics", "Rank",
                              "LevelClear"}) {
        game.Ok({{"cmd", "goto"}, {"state", state}});
        game.Run(1.0);
        expectAllFit(state);
    }
    game.Ok({{"cmd", "goto"}, {"state", "Home"}});
    game.Run(1.0);
    game.Click("Canvas/HomePanel/StartButtons/NewGame");
    game.Run(1.0);
    expectAllFit("the memorise phase");
    game.Spin();
    expectAllFit("the recall phase");
    game.Click("Canvas/GamePanel/Pause");
    game.Run(1.0);
    expectAllFit("Pause");
    game.Click("Canvas/PausePanel/Card/Continue");
    game.Run(1.0);
    // The spin is already done, so the wrong cells are tapped directly; LoseGame would press the
    // memorise control again.
    for (int tap = 0; tap < 3; ++tap) game.TapWrongCell();
    game.Run(2.0);
    expectAllFit("the end of a game");
}

INSTANTIATE_TEST_SUITE_P(Twelve, LanguageScenarioTest,
                         ::testing::Values("en", "ru", "de", "fr", "es", "pt", "ja", "ko", "zh-cn", "zh-tw", "vi", "id"),
                         [](const auto& test) {
                             // GoogleTest allows no hyphens in test names, so "zh-cn" becomes
                             // "zhcn".
                             std::string name = test.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
