/*
 * Checks the popups and messages shown over the game: opening and closing with a backdrop, the
 * full-screen start popup, the compliment word and the numbered messages. Objects are built inside
 * a BuildScope, so that their fields are set before the components come to life when the scope
 * ends. Run then advances the scene in fixed frames, and fades and closing delays are checked at
 * chosen times.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/ui/CanvasGroup.h"
#include "localisation/FontStylePreset.h"
#include "localisation/MultiLanguageText.h"
#include "localisation/MultiLanguageTextPic.h"
#include "puzzle/Compliment.h"
#include "puzzle/GameMessages.h"
#include "puzzle/Popup.h"
#include "puzzle/PopupFullScreen.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/localisation/LocalisationFixture.h"

namespace {

class PopupsTest : public LocalisationTest {
protected:
    PopupsTest() {
        // Written before DetectLanguage, which has to find the file. "Message 3" is left out
        // because the message test needs an id without a translation.
        Write("Languages/en.json", R"({"Good":"Good!","Message 0":"First","Message 2":"Big one"})");
        MultiLanguage::MultiLanguageManager::DetectLanguage();
    }

    Popup* AddPopup() {
        engine::Scene::BuildScope scope(Ui.Scene);
        // With another box in front of it in the order, the backdrop must be inserted directly
        // before the popup, not merely first under the root.
        Ui.AddBox("Sibling", nullptr, {540, 960}, {10, 10});
        return Ui.AddBox("Popup", nullptr, {540, 960}, {600, 600})->AddComponent<Popup>();
    }
    void Run(float seconds) {
        // The small margin keeps rounding in the sum from adding an extra frame, which the checks
        // close to half a second would notice.
        for (float t = 0.0f; t < seconds - 1e-4f; t += UiScene::FrameSeconds) Ui.Scene.Tick(UiScene::FrameSeconds);
    }
    static float BackdropAlpha(const Popup& popup) {
        return popup.Background()->GetComponent<engine::CanvasGroup>()->Alpha();
    }

    UiScene Ui;
};

TEST_F(PopupsTest, TheBackdropFadesInUnderThePopupAndGoesWithItHalfASecondAfterClose) {
    Popup* popup = AddPopup();
    ASSERT_NE(popup->Background(), nullptr);
    // A Ref turns false once its object is destroyed, so it can still be asked after the close,
    // when a plain pointer would dangle.
    engine::Ref<engine::SceneObject> backdrop = popup->Background();
    EXPECT_EQ(backdrop->Parent(), Ui.Root);
    EXPECT_EQ(backdrop->SiblingIndex() + 1, popup->GetSceneObject().SiblingIndex());
    EXPECT_EQ(BackdropAlpha(*popup), 0.0f);
    Run(0.2f);
    EXPECT_LT(BackdropAlpha(*popup), 1.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(BackdropAlpha(*popup), 1.0f);

    engine::Ref<engine::SceneObject> window = &popup->GetSceneObject();
    popup->Close();
    // The two runs add up to the half second: at 0.45 both objects must still exist, at 0.5 both
    // must be gone.
    Run(0.45f);
    EXPECT_TRUE(backdrop && window);
    Run(0.05f);
    EXPECT_FALSE(backdrop);
    EXPECT_FALSE(window);
}

TEST_F(PopupsTest, TheBackKeyClosesUnlessExitPopupIsStoredAsOne) {
    // The case that closes its popup runs first, so the second case starts without a popup left
    // over.
    for (const int exitPopup : {0, 1}) {
        engine::KeyValueStore::Current().SetInt("ExitPopup", exitPopup);
        engine::Ref<engine::SceneObject> window = &AddPopup()->GetSceneObject();
        engine::Input::FeedKeyDown(engine::KeyCode::Escape);
        // The key is held over several frames so that a tick sees it. The 0.6 seconds after it
        // outlast the half second a close takes.
        Run(0.1f);
        engine::Input::FeedKeyUp(engine::KeyCode::Escape);
        Run(0.6f);
        EXPECT_EQ(static_cast<bool>(window), exitPopup == 1) << "ExitPopup " << exitPopup;
    }
}

TEST_F(PopupsTest, ATapOnTheBackdropCloses) {
    engine::Ref<engine::SceneObject> window = &AddPopup()->GetSceneObject();
    Run(0.5f);
    // This point lies outside the 600 by 600 popup, so the tap lands on the backdrop.
    Ui.Click({60, 60});
    Run(0.5f);
    EXPECT_FALSE(window);
}

TEST_F(PopupsTest, TheFullScreenPopupGrowsInAndGoesOnStartGame) {
    PopupFullScreen* popup = nullptr;
    {
        engine::Scene::BuildScope scope(Ui.Scene);
        auto* object = Ui.AddBox("TapToStart", nullptr, {540, 960}, {1080, 1920});
        // Starting at half size, the window can reach full scale only by the popup's own growing.
        object->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        popup = object->AddComponent<PopupFullScreen>();
    }
    engine::Ref<engine::SceneObject> window = &popup->GetSceneObject();
    Run(0.2f);
    EXPECT_EQ(window->GetTransform().LocalScale(), engine::Vector3::One);
    popup->StartGame();
    // One frame is enough here; there is no half-second delay as with Popup::Close.
    Run(UiScene::FrameSeconds);
    EXPECT_FALSE(window);
}

TEST_F(PopupsTest, ComplimentShowsTheTypesNameAndStartsHiddenOnEveryEnable) {
    Compliment* compliment = nullptr;
    MultiLanguage::MultiLanguageText* word = nullptr;
    {
        engine::Scene::BuildScope scope(Ui.Scene);
        auto* holder = Ui.AddBox("Compliment", nullptr, {540, 960}, {400, 100});
        word = Ui.AddBox("Word", holder, {200, 50}, {400, 100})->AddComponent<MultiLanguage::MultiLanguageText>();
        compliment = holder->AddComponent<Compliment>();
        compliment->_text = word;
    }
    EXPECT_EQ(Compliment::Instance(), compliment);
    EXPECT_FALSE(word->GetSceneObject().ActiveSelf());
    compliment->Show(Compliment::Type::Good);
    EXPECT_EQ(word->TranslateId(), "Good");
    EXPECT_EQ(word->GetText(), "Good!");
    EXPECT_TRUE(word->GetSceneObject().ActiveSelf());
    // The word is showing at this point, so switching its holder off and on proves that enabling
    // hides it again. ActiveSelf asks for the word's own switch, not its parent's.
    compliment->GetSceneObject().SetActive(false);
    compliment->GetSceneObject().SetActive(true);
    EXPECT_FALSE(word->GetSceneObject().ActiveSelf());
    // The choice is random, so many draws are made to give a type without a name a good chance to
    // turn up.
    for (int i = 0; i < 40; ++i) {
        compliment->ShowRandom();
        EXPECT_NE(word->TranslateId(), "");
    }
}

TEST_F(PopupsTest, MessageTwoIsTheBigOneAndTheOthersUseTheDefaultStyle) {
    auto big = std::make_shared<MultiLanguage::FontStylePreset>();
    big->Default.Size = 90;
    auto normal = std::make_shared<MultiLanguage::FontStylePreset>();
    normal->Default.Size = 50;
    GameMessages* messages = nullptr;
    MultiLanguage::MultiLanguageTextPic* text = nullptr;
    engine::SceneObject* panel = nullptr;
    {
        engine::Scene::BuildScope scope(Ui.Scene);
        panel = Ui.AddBox("Messages", nullptr, {540, 960}, {800, 400});
        // The panel starts switched off, so the first message has to switch it on. GameMessages
        // sits on the root and is therefore enabled all the same.
        panel->SetActive(false);
        text = Ui.AddBox("Text", panel, {400, 200}, {800, 400})->AddComponent<MultiLanguage::MultiLanguageTextPic>();
        messages = Ui.Root->AddComponent<GameMessages>();
        messages->_messages = panel;
        messages->_text = text;
        messages->_defaultStylePreset = normal;
        messages->_bigStylePreset = big;
    }
    // The first enabling shows message 2.
    EXPECT_EQ(GameMessages::Instance(), messages);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(text->TranslateId(), "Message 2");
    const struct {
        int Index;
        const char* Id;
        int Size;
        const char* Text;
    } cases[] = {{0, "Message 0", 50, "First"}, {-1, "Message 2", 90, "Big one"}, {3, "Message 3", 50, "Big one"}};
    // The order matters: -1 falls back to message 2 and leaves "Big one" in the text. Index 3 then
    // changes the id and the size to 50, but keeps those words for want of a translation.
    for (const auto& c : cases) {
        messages->Show(c.Index);
        EXPECT_EQ(text->TranslateId(), c.Id) << c.Index;
        EXPECT_EQ(text->FontSize(), c.Size) << c.Index;
        EXPECT_EQ(text->GetText(), c.Text) << "a message the dictionary lacks keeps the text";
    }
}

} // namespace
