/*
 * Follows a new player through the first start: the how-to-play window with its pages and link,
 * then the tap that starts the first game. The tests let the introduction run and tell what is on
 * screen by whether a scene path can be found. To show that a returning player is spared all this,
 * they start a second game on the same data folder or set a best score before the first frame.
 */
#include <gtest/gtest.h>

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

// Goes through Send because a path that is not found is an ordinary answer here.
bool Exists(GameProcess& game, const std::string& path) { return game.Send({{"cmd", "get"}, {"path", path}})["ok"]; }

class FirstRunScenarioTest : public ::testing::Test {
protected:
    // The tests count on each answer holding only the links opened since the last one, so a tap
    // beside the link can expect an empty list.
    std::vector<std::string> Opened(GameProcess& game) { return game.Ok({{"cmd", "links"}})["opened"]; }
    // A real press and release on a point of the text's own space (the link boxes' space).
    void TapText(GameProcess& game, const MultiLanguage::MultiLanguageTextPic& text, engine::Vector2 local) {
        const Json rect = game.Ok({{"cmd", "get"}, {"path", text.GetSceneObject().Path()}})["screenRect"];
        // Local points are measured from the text's centre with y upwards, while screen y grows
        // downwards. In a rectangle at (100, 200), 400 wide and 300 high, local (50, 20) becomes
        // (350, 330).
        const float x = rect["x"].get<float>() + rect["width"].get<float>() * 0.5f + local.X;
        const float y = rect["y"].get<float>() + rect["height"].get<float>() * 0.5f - local.Y;
        game.Ok({{"cmd", "pointer"}, {"x", x}, {"y", y}, {"phase", "down"}});
        game.Ok({{"cmd", "pointer"}, {"x", x}, {"y", y}, {"phase", "up"}});
    }

    TempDataDir dir;
};

TEST_F(FirstRunScenarioTest, ANewPlayerLeafsThroughHowToPlayAndItsLastPageLinksThePrivacyPolicy) {
    GameProcess game{dir.Path(), 7, true, false, true};
    game.Run(GameProcess::IntroductionSeconds);
    ASSERT_TRUE(Exists(game, Popup));
    const std::string text = std::string(Popup) + "/Messages/Text";
    // One text component serves all pages, so the pointer holds across page turns, but not beyond
    // the closing of the window.
    auto* pic = game.Scene().Find(text)->GetComponent<MultiLanguage::MultiLanguageTextPic>();
    // The order in which the pages show, which is not the order of the numbers.
    const std::vector<std::string> ids = {"Message 2", "Message 0", "Message 1", "Message 3", "Message 4"};
    for (size_t page = 0; page < ids.size(); ++page) {
        EXPECT_EQ(pic->TranslateId(), ids[page]);
        // The state is asked for only if the control exists. On the first page it may be absent or
        // inactive; on later pages it must be active.
        EXPECT_EQ(Exists(game, std::string(Popup) + "/Back") && game.Ok({{"cmd", "get"}, {"path", std::string(Popup) + "/Back"}})["activeSelf"],
                  page > 0);
        // No click on the last page, which stays open for the picture and link checks below.
        if (page + 1 < ids.size()) {
            game.Click(std::string(Popup) + "/Next");
            game.Frames(2);
        }
    }
    // The pause control's picture stands in the text, over its collapsed placeholder.
    ASSERT_EQ(pic->ImagesPool().size(), 1u);
    EXPECT_EQ(pic->ImagesPool()[0]->Sprite(), "icon_pause_control");
    ASSERT_EQ(pic->HrefInfos().size(), 1u);
    const auto& link = pic->HrefInfos()[0];
    EXPECT_EQ(link.name, "PrivacyPolicy");
    ASSERT_FALSE(link.boxes.empty());
    TapText(game, *pic, link.boxes[0].Center());
    EXPECT_EQ(Opened(game), std::vector<std::string>{"https://torsigrid.example/privacy"});
    TapText(game, *pic, link.boxes[0].Center() + engine::Vector2{0, 200});
    EXPECT_TRUE(Opened(game).empty()) << "a tap beside the link";

    game.Ok({{"cmd", "key"}, {"key", "escape"}, {"phase", "tap"}});
    game.Run(0.6);
    EXPECT_FALSE(Exists(game, Popup));
    EXPECT_FALSE(Exists(game, "Canvas/PopupBackground"));
}

TEST_F(FirstRunScenarioTest, TheFirstGameWaitsUnderTapToStartAndNeitherComesBack) {
    {
    GameProcess game{dir.Path(), 7, true, false, true};
    game.Run(GameProcess::IntroductionSeconds);
    // Closed on its first page, without leafing through; that alone must keep the window from
    // opening by itself in the next game.
    game.Click(std::string(Popup) + "/Close");
    game.Run(0.6);
    game.StartNewGame();
    ASSERT_TRUE(Exists(game, "Canvas/GamePanel/TapToStart"));
    game.Click("Canvas/GamePanel/TapToStart");
    game.Frames(2);
    EXPECT_FALSE(Exists(game, "Canvas/GamePanel/TapToStart"));

    }
    GameProcess again{dir.Path(), 7, true, false, true};
    again.Run(GameProcess::IntroductionSeconds);
    EXPECT_FALSE(again.Send({{"cmd", "get"}, {"path", Popup}})["ok"]);
    again.Click("Canvas/HomePanel/HowToPlay");
    again.Run(0.5);
    EXPECT_TRUE(again.Send({{"cmd", "get"}, {"path", Popup}})["ok"]) << "the home screen's control opens it";
}

TEST_F(FirstRunScenarioTest, APlayerWithAGameBehindThemIsNotIntroducedAgain) {
    GameProcess game{dir.Path(), 7, true, false, true};
    // Set after the game is built but before it runs a frame, so the score is there when the
    // introduction would begin.
    UITemplate::Scores::Instance().SetBestScore(4);
    game.Run(1.0);
    EXPECT_FALSE(Exists(game, Popup));
    game.StartNewGame();
    EXPECT_FALSE(Exists(game, "Canvas/GamePanel/TapToStart"));
}

} // namespace
