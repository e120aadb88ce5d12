/*
 * Builds the language screen in a scene and checks its buttons: their order, the mark and colour
 * of the current language, the font of each label and what choosing one does. Most tests use a
 * small list of en, ru and ja with MakeButton as the template, put together by Build. The last one
 * uses BuildLanguageList with the shipped assets instead. Buttons are looked up by code in
 * _container, and their parts by the object names Label and Mark. Changes of language go through
 * the static MultiLanguageManager, and the buttons follow without being rebuilt.
 */
#include "localisation/LanguageButton.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localisation/BuildLanguageList.h"
#include "localisation/LanguagesManager.h"
#include "localisation/MultiLanguageText.h"
#include "tests/localisation/LocalisationFixture.h"

namespace MultiLanguage {
namespace {

// Label colours expected for the current language's button and for the others.
const engine::Color Green{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

// Only Japanese has a font of its own here, so the en label shows the default and the ja label the
// alternative. The preset is copied into the shared object, so the local one may go.
std::shared_ptr<const FontStylePreset> LabelPreset() {
    FontStylePreset preset;
    AlternativeLanguageFontPreset japanese;
    japanese.Language = "ja";
    japanese.Font = "Noto Sans CJK JP";
    preset.Alternatives = {japanese};
    return std::make_shared<const FontStylePreset>(preset);
}

// A button with a label and a mark, as the language screen's template makes one.
engine::SceneObject* MakeButton(engine::SceneObject* parent) {
    // The names "Label" and "Mark" are what the fixture's Label and Mark look for under a button,
    // so they must change together.
    engine::SceneObject* root = parent->GetScene().CreateObject("Button", parent);
    auto* button = root->AddComponent<LanguageButton>();
    auto* label = parent->GetScene().CreateObject("Label", root)->AddComponent<MultiLanguageText>();
    label->SetFontStylePreset(LabelPreset());
    button->SetLanguageText(label);
    button->SetLanguageImage(parent->GetScene().CreateObject("Mark", root)->AddComponent<engine::Image>());
    return root;
}

class LanguageButtonTest : public LocalisationTest {
protected:
    // The dictionaries must be on disk before detection, which then settles on en. The tests count
    // on that as the starting language.
    LanguageButtonTest() {
        for (const char* code : {"en", "ru", "ja"}) Write(std::string("Languages/") + code + ".json", R"({"Hello":"x"})");
        MultiLanguageManager::DetectLanguage();
        _container = _scene.CreateObject("Languages");
    }

    // Builds the screen into the container, with the given children already in it.
    void Build(const std::vector<const char*>& fixedChildren) {
        // These go in before the manager exists, so a fixed child comes ahead of the buttons.
        for (const char* name : fixedChildren) _scene.CreateObject(name, _container);
        // The scope stays open until the function returns, so the manager has its template,
        // container and list by the time it closes. Callers then find the buttons in place without
        // a tick.
        engine::Scene::BuildScope scope(_scene);
        auto* manager = _scene.CreateObject("LanguagesManager")->AddComponent<LanguagesManager>();
        manager->SetLanguageTemplate(MakeButton);
        manager->SetLanguages(_container);
        manager->SetLanguagesList({{{"en", "English"}, {"ru", "Русский"}, {"ja", "日本語"}}});
    }

    // A child without a LanguageButton is given by its object name, so fixed children and buttons
    // can be compared in one list.
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (engine::SceneObject* child : _container->Children()) {
            const auto* button = child->GetComponent<LanguageButton>();
            order.push_back(button ? button->LanguageCode() : child->Name());
        }
        return order;
    }

    // Gives null for a code with no button in _container. The tests use the result unchecked, so
    // they must ask only for codes that were built.
    LanguageButton* ButtonFor(const std::string& code) const {
        for (engine::SceneObject* child : _container->Children()) {
            auto* button = child->GetComponent<LanguageButton>();
            if (button && button->LanguageCode() == code) return button;
        }
        return nullptr;
    }
    static MultiLanguageText* Label(LanguageButton* button) {
        return button->GetSceneObject().Find("Label")->GetComponent<MultiLanguageText>();
    }
    static engine::Image* Mark(LanguageButton* button) {
        return button->GetSceneObject().Find("Mark")->GetComponent<engine::Image>();
    }

    engine::Scene _scene;
    engine::SceneObject* _container;
};

// With an empty container the first child is the en button itself, so en, ru, ja becomes ru, ja,
// en. With "Fixed" already there, that child moves behind the buttons and they keep the list's
// order.
TEST_F(LanguageButtonTest, TheFirstChildMovesToTheEndAfterTheButtonsAreAdded) {
    struct Case {
        std::vector<const char*> Fixed;
        std::vector<std::string> Order;
    };
    const Case cases[] = {
        {{}, {"ru", "ja", "en"}},
        {{"Fixed"}, {"en", "ru", "ja", "Fixed"}},
    };
    for (const Case& c : cases) {
        // The loop runs over a copy of the child list, since destroying a child changes the
        // container's own.
        for (engine::SceneObject* child : std::vector<engine::SceneObject*>(_container->Children())) _scene.DestroyImmediate(child);
        Build(c.Fixed);
        EXPECT_EQ(Order(), c.Order);
    }
}

TEST_F(LanguageButtonTest, TheCurrentLanguagesButtonIsMarkedAndFollowsTheChoice) {
    Build({});
    for (const auto& [code, current] : {std::pair{"en", true}, std::pair{"ru", false}, std::pair{"ja", false}}) {
        EXPECT_EQ(Mark(ButtonFor(code))->Enabled(), current) << code;
        EXPECT_EQ(Label(ButtonFor(code))->GetColor(), current ? Green : Grey) << code;
    }

    // The old button must lose its mark as well as the new one gain it, so both are checked.
    MultiLanguageManager::SetCurrentLanguage("ru");
    EXPECT_FALSE(Mark(ButtonFor("en"))->Enabled());
    EXPECT_EQ(Label(ButtonFor("en"))->GetColor(), Grey);
    EXPECT_TRUE(Mark(ButtonFor("ru"))->Enabled());
    EXPECT_EQ(Label(ButtonFor("ru"))->GetColor(), Green);
}

// A label here shows its own language's name, so its font must not follow the current language.
// Switching to ja must leave the English label on the default font, and switching to ru must leave
// the Japanese one on its alternative.
TEST_F(LanguageButtonTest, EachLabelKeepsItsOwnLanguagesFont) {
    Build({});
    MultiLanguageText* japanese = Label(ButtonFor("ja"));
    MultiLanguageText* english = Label(ButtonFor("en"));
    ASSERT_EQ(japanese->GetText(), "日本語");
    ASSERT_EQ(japanese->Font(), "Noto Sans CJK JP");

    MultiLanguageManager::SetCurrentLanguage("ja");
    EXPECT_EQ(english->Font(), "DejaVu Sans");
    MultiLanguageManager::SetCurrentLanguage("ru");
    EXPECT_EQ(japanese->Font(), "Noto Sans CJK JP");
    EXPECT_EQ(japanese->GetText(), "日本語");
}

TEST_F(LanguageButtonTest, ChoosingSwitchesStoresAndReturnsToSettings) {
    Build({});
    // The test never enters Settings itself, so SetLanguage has to lead there from Languages
    // without this test having put it on the back stack.
    UITemplate::GameManager::SetGameState(GameState::Languages);
    ButtonFor("ru")->SetLanguage();
    EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "ru");
    EXPECT_EQ(Store().GetString("Language"), "ru");
    EXPECT_EQ(UITemplate::GameManager::GetGameState(), GameState::Settings);
}

TEST_F(LanguageButtonTest, TheShippedListFillsAPanelAndAClickSwitchesEveryText) {
    // The fixture's constructor has already detected a language from the small test dictionaries,
    // so the manager is reset and detects again once the roots point at the shipped assets.
    UseShippedAssets();
    MultiLanguageManager::ResetProcessState();
    MultiLanguageManager::DetectLanguage();
    engine::SceneObject* panel = _scene.CreateObject("LanguagesPanel");
    // The panel is switched off before the list is built under it: the buttons appear only on
    // activation, so the count goes from 0 to 12.
    panel->SetActive(false);
    engine::SceneObject* content = _scene.CreateObject("Content", panel);
    BuildLanguageList(content, engine::Color::White);
    auto* title = _scene.CreateObject("Title")->AddComponent<MultiLanguageText>();
    title->SetTranslateId("Game Over");
    EXPECT_EQ(content->ChildCount(), 0u);

    panel->SetActive(true);
    ASSERT_EQ(content->ChildCount(), 12u);
    const std::pair<const char*, const char*> shown[] = {{"en", "English"}, {"ru", "Русский"}, {"zh-tw", "繁體中文"},
                                                        {"id", "Bahasa Indonesia"}};
    // The entries run from en to id, unlike the bare container above, where en ends up last.
    EXPECT_EQ(content->Child(0)->GetComponent<LanguageButton>()->LanguageCode(), "en");
    EXPECT_EQ(content->Child(11)->GetComponent<LanguageButton>()->LanguageCode(), "id");
    for (const auto& [code, name] : shown) {
        // ButtonFor searches _container, so it is pointed at this list; the lookups below rely on
        // it too.
        _container = content;
        EXPECT_EQ(Label(ButtonFor(code))->GetText(), name);
    }
    EXPECT_EQ(Label(ButtonFor("zh-tw"))->Font(), "Noto Sans CJK TC");
    EXPECT_EQ(Label(ButtonFor("ko"))->Font(), "Noto Sans CJK KR");
    EXPECT_EQ(Label(ButtonFor("vi"))->Font(), "DejaVu Sans");
    EXPECT_TRUE(Mark(ButtonFor("en"))->Enabled());

    // Raises the button's own click event, so the path from the click to SetLanguage is covered
    // without pointer input.
    ButtonFor("de")->GetComponent<engine::Button>()->OnClick.Raise();
    EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), "de");
    EXPECT_EQ(title->GetText(), Translate("Game Over"));
    // Comparing with Translate alone could pass with the id left as it was; this shows that a
    // German text really took its place.
    EXPECT_NE(title->GetText(), "Game Over");
    EXPECT_TRUE(Mark(ButtonFor("de"))->Enabled());
    EXPECT_FALSE(Mark(ButtonFor("en"))->Enabled());
}

} // namespace
} // namespace MultiLanguage
