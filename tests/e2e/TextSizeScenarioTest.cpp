/*
 * Walks through the how-to-play pages, the listed screens and the practice game in each language,
 * and inspects the text components of the live scene after each step. Texts drawn too small or not
 * fitting are gathered in one list, which a single check at the end requires to be empty, so one
 * run reports every case with its language, screen and path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "localisation/MultiLanguageManager.h"
#include "tests/e2e/GameProcess.h"

namespace {

constexpr const char* Languages[] = {"en", "ru", "de", "fr", "es", "pt", "ja", "ko", "zh-cn", "zh-tw", "vi", "id"};
constexpr const char* Screens[] = {"Home",      "Settings", "Packages",  "Levels",  "Wheel",
                                   "Statistics", "Rank",     "GamePlay",  "Pause",   "LevelClear",
                                   "Rate",      "Languages", "EndGame",  "LeaderBoards", "GamePlatformMessage"};

// Every text shown, at the size it is drawn: below three quarters of its style's size, or not
// fitting its box at that size, it is listed.
void CollectSmallTexts(GameProcess& game, const std::string& where, std::vector<std::string>& small) {
    for (engine::Component* component : game.Scene().ComponentsInSceneOrder()) {
        const auto* text = dynamic_cast<const engine::Text*>(component);
        if (!text || !text->IsActiveAndEnabled() || text->GetText().empty()) continue;
        // With best fit the drawn size may shrink from the maximum, so the maximum is the size to
        // compare with; otherwise it is the fixed font size.
        const int style = text->BestFit() ? text->MaxSize() : text->FontSize();
        const int drawn = text->FittedFontSize();
        // Multiplied out to stay in whole numbers: at a style size of 40, a drawn size of 30
        // passes (120 against 120) and 29 is listed (116).
        if (4 * drawn < 3 * style || !text->Fits())
            small.push_back(where + " " + text->GetSceneObject().Path() + " \"" + text->GetText() + "\" at " +
                            std::to_string(drawn) + " of " + std::to_string(style) + (text->Fits() ? "" : ", overflowing"));
    }
}

TEST(TextSizeScenarioTest, NoTextOfAnyScreenInAnyLanguageIsDrawnBelowThreeQuartersOfItsSize) {
    std::vector<std::string> small;
    for (const char* language : Languages) {
        // Each language gets its own data directory and process, so nothing saved under one
        // reaches the next.
        TempDataDir dir;
        GameProcess game(dir.Path(), 7, true, true, true);
        MultiLanguage::MultiLanguageManager::SetCurrentLanguage(language);
        game.Run(GameProcess::IntroductionSeconds + 1.0);
        for (int page = 0; page < 5; ++page) {
            CollectSmallTexts(game, std::string(language) + " how-to-play " + std::to_string(page + 1), small);
            // Five pages need four steps; the last page is left by Close.
            if (page < 4) game.Click("Canvas/HowToPlayPopup/Next");
            game.Frames(2);
        }
        game.Click("Canvas/HowToPlayPopup/Close");
        game.Run(1.0);
        for (const char* screen : Screens) {
            game.Ok({{"cmd", "goto"}, {"state", screen}});
            game.Run(1.2);
            CollectSmallTexts(game, std::string(language) + " " + screen, small);
        }
        // Practice is started from a button on the home panel, so the walk has to return there
        // first.
        game.Ok({{"cmd", "goto"}, {"state", "Home"}});
        game.Run(1.2);
        game.Click("Canvas/HomePanel/Practice");
        game.Run(1.5);
        CollectSmallTexts(game, std::string(language) + " practice", small);
    }
    std::string list;
    for (const std::string& line : small) list += line + "\n";
    EXPECT_TRUE(small.empty()) << small.size() << " texts:\n" << list;
}

} // namespace
