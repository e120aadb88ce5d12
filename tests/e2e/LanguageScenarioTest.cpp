#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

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

INSTANTIATE_TEST_SUITE_P(Twelve, LanguageScenarioTest,
                         ::testing::Values("en", "ru", "de", "fr", "es", "pt", "ja", "ko", "zh-cn", "zh-tw", "vi", "id"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
