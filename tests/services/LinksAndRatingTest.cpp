/*
 * Exercises link building, the star rating and the settings panel in a scene whose time the tests
 * advance by hand. The base fixture writes the app info and two language files, and resets the
 * process-wide state before and after each test. Opened links collect in Device until
 * TakeOpenedUrls hands them over, so a check sees just what was opened since the previous take.
 * Rating tests call RateApp, then Run to let the wait pass; settings tests switch the panel on and
 * off, since that is when it reads and stores its values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/core/Device.h"
#include "engine/core/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progress/Scores.h"
#include "services/RateManager.h"
#include "services/SettingsManager.h"
#include "services/Utilities.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/localisation/LocalisationFixture.h"

namespace UITemplate {
namespace {

class LinksAndRatingTest : public LocalisationTest {
protected:
    LinksAndRatingTest() {
        // These values come back in the expected links: the bundle id in the store address, the
        // short name in the mail subject.
        Write("AppInfo.json", R"({"ShortAppName": "Grid", "BundleId": "com.example.grid", "SupportEmail": "help@example.org",
            "PrivacyPolicy": "https://example.org/privacy", "TwitterName": "grid_app"})");
        Write("Languages/en.json", R"({"My recommendations for improving the game":"My ideas"})");
        Write("Languages/de.json", R"({"My recommendations for improving the game":"Meine Ideen"})");
        // Comes after the language files are written, so that they are there when the language is
        // chosen.
        MultiLanguage::MultiLanguageManager::DetectLanguage();
        Utilities::ResetProcessState();
        Scores::ResetProcessState();
        engine::Device::SetAppVersion("2.3.4");
        // Called for its side effect: links left by an earlier test would otherwise show up in
        // this one's first check.
        engine::Device::TakeOpenedUrls();
    }
    ~LinksAndRatingTest() override {
        Utilities::ResetProcessState();
        Scores::ResetProcessState();
    }
    // Advances in whole frames, so a length between two frames is rounded up. The small tolerance
    // keeps accumulated float error from adding one frame too many.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += UiScene::FrameSeconds) Ui.Scene.Tick(UiScene::FrameSeconds);
    }

    UiScene Ui;
};

TEST_F(LinksAndRatingTest, EscapeUrlKeepsPlainCharactersAndEscapesTheRest) {
    // The cases pin lower-case hex digits, %20 rather than a plus for a space, and escaping byte
    // by byte: Ä is two bytes in UTF-8 and becomes %c3%84.
    const struct {
        const char* Text;
        const char* Escaped;
    } cases[] = {
        {"A & B", "A%20%26%20B"},
        {"", ""},
        {"a+b=c?", "a%2bb%3dc%3f"},
        {"Grid [1.0] Support", "Grid%20%5b1.0%5d%20Support"},
        {"Ä\n~-_.*()", "%c3%84%0a~-_.*()"},
        {"@;:<>\"'/\\!#%$,{}|^`", "%40%3b%3a%3c%3e%22%27%2f%5c%21%23%25%24%2c%7b%7d%7c%5e%60"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utilities::EscapeURL(c.Text), c.Escaped) << c.Text;
}

TEST_F(LinksAndRatingTest, EachLinkIsOpenedExactly) {
    const struct {
        engine::RuntimePlatform Platform;
        // A plain function pointer, so the ContactUs lambda below may not capture anything.
        void (*Open)();
        // An empty list means that the call must open nothing on that platform.
        std::vector<std::string> Opened;
    } cases[] = {
        {engine::RuntimePlatform::Android, Utilities::OpenStore, {"market://details?id=com.example.grid"}},
        {engine::RuntimePlatform::IPhonePlayer, Utilities::OpenStore, {"itms-apps://itunes.apple.com/app/id[YOUR_APPSTORE_ID]"}},
        {engine::RuntimePlatform::Other, Utilities::OpenStore, {}},
        {engine::RuntimePlatform::Other, Utilities::ShowMoreGames, {}},
        {engine::RuntimePlatform::Other, Utilities::OpenTwitterPage, {"https://twitter.com/grid_app"}},
        {engine::RuntimePlatform::Other, Utilities::OpenPrivacyPolicy, {"https://example.org/privacy"}},
        {engine::RuntimePlatform::Android,
         [] { Utilities::ContactUs(Utilities::SupportSubject(), ""); },
         {"mailto:help@example.org?subject=Kelvaro%20Mind%3a%20Grid%20%5b2.3.4%5d%20Support&body="}},
    };
    for (const auto& c : cases) {
        engine::Device::SetPlatform(c.Platform);
        c.Open();
        // Taking the links also empties the list, so one case's links cannot leak into the next
        // comparison.
        EXPECT_EQ(engine::Device::TakeOpenedUrls(), c.Opened) << static_cast<int>(c.Platform);
    }
}

class RatingTest : public LinksAndRatingTest {
protected:
    RatingTest() {
        engine::Scene::BuildScope scope(Ui.Scene);
        auto* panel = Ui.AddBox("Rate", nullptr, {540, 960}, {1000, 300});
        Rate = panel->AddComponent<RateManager>();
        for (int i = 0; i < 5; ++i) {
            // The stars stand at x = 100, 300, 500, 700 and 900; at 150 wide they leave gaps of
            // 50.
            auto* star = Ui.AddBox("Star" + std::to_string(i), panel, {100.0f + 200 * i, 150}, {150, 150});
            auto* image = star->AddComponent<engine::Image>();
            // Green is 0.8 and not 1, so a test can tell a dimmed star from one whose whole colour
            // was overwritten.
            image->SetColor({1.0f, 0.8f, 0.1f, 1.0f});
            Rate->_stars.emplace_back(image);
        }
    }
    // Lists the opacity of the stars in order: 1 for a lit star, 0.5 for a dim one.
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (const auto& star : Rate->_stars) alphas.push_back(star->GetColor().A);
        return alphas;
    }

    RateManager* Rate = nullptr;
};

TEST_F(RatingTest, ThreeStarsMailTheRecommendationFourOpenTheStore) {
    EXPECT_EQ(Alphas(), std::vector<float>(5, 0.5f)) << "all dim when the screen opens";
    Rate->RateApp(3);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1, 0.5f, 0.5f}));
    EXPECT_EQ(Rate->_stars[0]->GetColor().G, 0.8f) << "only the alpha changes";
    // The two runs bracket the half-second wait: nothing is open after 0.45 s, and the mail is
    // open by 0.55 s. Its body is the English text "My ideas", a colon and a space, escaped.
    Run(0.45f);
    EXPECT_TRUE(engine::Device::TakeOpenedUrls().empty());
    Run(0.1f);
    EXPECT_EQ(engine::Device::TakeOpenedUrls(),
              std::vector<std::string>{"mailto:help@example.org?subject=Kelvaro%20Mind%3a%20Grid%20%5b2.3.4%5d%20Support"
                                       "&body=My%20ideas%3a%20"});
    // Accepted because the first rating's wait is over; the next test covers a tap that comes too
    // early.
    Rate->RateApp(4);
    Run(0.55f);
    EXPECT_EQ(engine::Device::TakeOpenedUrls(), std::vector<std::string>{"market://details?id=com.example.grid"});
}

TEST_F(RatingTest, ASecondTapWithinHalfASecondChangesNothing) {
    Rate->RateApp(2);
    Run(0.2f);
    Rate->RateApp(5);
    EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 0.5f, 0.5f, 0.5f}));
    // Now 0.6 s after the first tap, so its wait is over. Had the second tap restarted the wait,
    // it would last until 0.7 s and no link would be open yet.
    Run(0.4f);
    const std::vector<std::string> opened = engine::Device::TakeOpenedUrls();
    // Stops the test here on a wrong count, since the next line reads the first element.
    ASSERT_EQ(opened.size(), 1u);
    // A search limited to position 0 is a prefix check: two stars lead to the mail.
    EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u);
}

TEST_F(RatingTest, LeavingTheScreenMidWaitDoesNotLeaveTheStarsDead) {
    Rate->RateApp(5);
    // Leaving must drop both the pending rating and the block on new taps. The exact one-link list
    // below fails if the new tap is ignored, or if the abandoned rating opens a link as well.
    Rate->GetSceneObject().SetActive(false);
    Rate->GetSceneObject().SetActive(true);
    Rate->RateApp(4);
    Run(0.55f);
    EXPECT_EQ(engine::Device::TakeOpenedUrls(), std::vector<std::string>{"market://details?id=com.example.grid"});
}

class SettingsTest : public LinksAndRatingTest {
protected:
    SettingsTest() {
        engine::Scene::BuildScope scope(Ui.Scene);
        Panel = Ui.AddBox("Settings", nullptr, {540, 960}, {900, 900});
        // Inactive while the toggles, label and languages are wired up, so the screen first opens
        // when a test activates the panel.
        Panel->SetActive(false);
        Settings = Panel->AddComponent<SettingsManager>();
        Settings->_musicToggle = Ui.AddBox("Music", Panel, {100, 100}, {10, 10})->AddComponent<engine::Toggle>();
        Settings->_effectsToggle = Ui.AddBox("Effects", Panel, {100, 300}, {10, 10})->AddComponent<engine::Toggle>();
        Label = Ui.AddBox("Language", Panel, {100, 500}, {300, 100})->AddComponent<engine::Text>();
        Label->SetText("as authored");
        Settings->_languages.LanguageList = {{"de", "Deutsch"}, {"en", "English"}};
        Settings->_languageText = Label;
    }
    // Reads the saved text and not Scores::Instance(), to tell a stored setting from one changed
    // only in memory.
    static bool StoredMusic() {
        return Scores::StringToData(engine::KeyValueStore::Current().GetString(Scores::SaveKey, ""))->IsMusic();
    }

    engine::SceneObject* Panel = nullptr;
    SettingsManager* Settings = nullptr;
    engine::Text* Label = nullptr;
};

TEST_F(SettingsTest, ShowsTheCurrentLanguagesNameAndKeepsTheLabelForAnUnknownCode) {
    Panel->SetActive(true);
    EXPECT_EQ(Label->GetText(), "English");
    // The label has to follow a language change while the panel stays open.
    MultiLanguage::MultiLanguageManager::SetCurrentLanguage("de");
    EXPECT_EQ(Label->GetText(), "Deutsch");
    // The current language is still "de", which this list lacks; reopening the panel repeats the
    // lookup, and the old text must survive it.
    Settings->_languages.LanguageList = {{"fr", "Français"}};
    Panel->SetActive(false);
    Panel->SetActive(true);
    EXPECT_EQ(Label->GetText(), "Deutsch");
}

TEST_F(SettingsTest, MusicOffPausesAtOnceAndIsStoredWhenTheScreenIsLeft) {
    // Saves a known "on" first, so the later "off" in the store can only come from leaving the
    // screen.
    Scores::Instance().SetIsMusic(true);
    Scores::Save();
    Panel->SetActive(true);
    EXPECT_TRUE(Settings->_musicToggle->IsOn());
    std::vector<bool> heard;
    SoundManager::ToggleMusic.Subscribe(this, 7, [&heard](bool on) { heard.push_back(on); });
    Settings->ToggleMusic();
    EXPECT_FALSE(Settings->_musicToggle->IsOn());
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(StoredMusic()) << "not stored while the screen is open";
    Panel->SetActive(false);
    EXPECT_FALSE(StoredMusic());
    // The callback holds a reference to the local vector, so it has to be removed, under the same
    // owner and number, before the test returns.
    SoundManager::ToggleMusic.Unsubscribe(this, 7);
}

} // namespace
} // namespace UITemplate
