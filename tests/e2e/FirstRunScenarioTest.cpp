/*
 * Follows a player's first start: the how-to-play popup, its pages, the cover over the first game,
 * and their absence afterwards. Each GameProcess here is created as a new player, which leaves the
 * "already shown" marks unset. What later keeps the popup and cover away must therefore come from
 * the game itself, either from marks stored in an earlier run on the same folder or from a best
 * score.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "localisation/MultiLanguageTextPic.h"
#include "progress/Scores.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

constexpr const char* Popup = "Canvas/HowToPlayPopup";

// Uses Send because a missing object is a normal answer here. An object that is present but
// inactive may still count, so visibility needs its own check.
bool Exists(GameProcess& game, const std::string& path) { return game.Send({{"cmd", "get"}, {"path", path}})["ok"]; }

class FirstRunScenarioTest : public ::testing::Test {
protected:
    TempDataDir dir;
};

// Each page teaches under a drawing of its step; the privacy policy is left to the settings.
TEST_F(FirstRunScenarioTest, ANewPlayerLeafsThroughHowToPlayWithAPictureOnEachPage) {
    GameProcess game{dir.Path(), 7, true, false, true};
    game.Run(GameProcess::IntroductionSeconds);
    ASSERT_TRUE(Exists(game, Popup));
    const std::string text = std::string(Popup) + "/Messages/Text";
    auto* pic = game.Scene().Find(text)->GetComponent<MultiLanguage::MultiLanguageTextPic>();
    // Listed in the order the pages appear, which is not the order of their numbers: "Message 2"
    // comes first.
    const struct {
        const char* Id;
        const char* Picture;
    } pages[] = {{"Message 2", "logo"},
                 {"Message 0", "howto_lit"},
                 {"Message 1", "howto_tumble"},
                 {"Message 3", "howto_tap"},
                 {"Message 4", "howto_timer"}};
    for (size_t page = 0; page < std::size(pages); ++page) {
        SCOPED_TRACE(pages[page].Id);
        EXPECT_EQ(pic->TranslateId(), pages[page].Id);
        const Json picture = game.Ok({{"cmd", "get"}, {"path", std::string(Popup) + "/Picture"}});
        EXPECT_EQ(picture["sprite"], pages[page].Picture);
        EXPECT_TRUE(picture["activeInHierarchy"]);
        // Back counts as hidden whether it is absent or merely inactive. The existence test comes
        // first so that Ok is not called for a missing object, which would fail the test.
        EXPECT_EQ(Exists(game, std::string(Popup) + "/Back") && game.Ok({{"cmd", "get"}, {"path", std::string(Popup) + "/Back"}})["activeSelf"],
                  page > 0);
        // The last page is not clicked past, so the popup is still open for the checks after the
        // loop.
        if (page + 1 < std::size(pages)) {
            game.Click(std::string(Popup) + "/Next");
            game.Frames(2);
        }
    }
    // The pause control's picture stands in the text, over its collapsed placeholder.
    ASSERT_EQ(pic->ImagesPool().size(), 1u);
    EXPECT_EQ(pic->ImagesPool()[0]->Sprite(), "icon_pause_control");
    EXPECT_TRUE(pic->HrefInfos().empty());

    // Escape must take away the popup and the background behind it. From here on pic must not be
    // used, as its object is gone.
    game.Ok({{"cmd", "key"}, {"key", "escape"}, {"phase", "tap"}});
    game.Run(0.6);
    EXPECT_FALSE(Exists(game, Popup));
    EXPECT_FALSE(Exists(game, "Canvas/PopupBackground"));
}

TEST_F(FirstRunScenarioTest, TheFirstGameWaitsUnderTapToStartAndNeitherComesBack) {
    {
    GameProcess game{dir.Path(), 7, true, false, true};
    game.Run(GameProcess::IntroductionSeconds);
    game.Click(std::string(Popup) + "/Close");
    game.Run(0.6);
    game.StartNewGame();
    ASSERT_TRUE(Exists(game, "Canvas/GamePanel/TapToStart"));
    game.Click("Canvas/GamePanel/TapToStart");
    game.Frames(2);
    EXPECT_FALSE(Exists(game, "Canvas/GamePanel/TapToStart"));

    }
    // Also created as a new player, so the constructor writes no marks. Only what the first
    // process stored can keep the popup from opening.
    GameProcess again{dir.Path(), 7, true, false, true};
    again.Run(GameProcess::IntroductionSeconds);
    EXPECT_FALSE(again.Send({{"cmd", "get"}, {"path", Popup}})["ok"]);
    again.Click("Canvas/HomePanel/HowToPlay");
    again.Run(0.5);
    EXPECT_TRUE(again.Send({{"cmd", "get"}, {"path", Popup}})["ok"]) << "the home screen's control opens it";
}

TEST_F(FirstRunScenarioTest, APlayerWithAGameBehindThemIsNotIntroducedAgain) {
    GameProcess game{dir.Path(), 7, true, false, true};
    // Has to come after the constructor, which starts the game's state over, and before the first
    // frames, in which the popup would be decided on.
    UITemplate::Scores::Instance().SetBestScore(4);
    game.Run(1.0);
    EXPECT_FALSE(Exists(game, Popup));
    game.StartNewGame();
    EXPECT_FALSE(Exists(game, "Canvas/GamePanel/TapToStart"));
}

} // namespace
