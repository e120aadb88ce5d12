/*
 * Checks a text that shows the translation of its id in the style its preset gives for the current
 * language. AddText builds one in a build scope, and the tests then switch the language at the
 * static manager and read back words, font and size. An enabled text follows a switch at once, and
 * a disabled one catches up when it is enabled. A text without an id takes the new style but keeps
 * its stored letters.
 */
#include "localisation/MultiLanguageText.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/localisation/LocalisationFixture.h"

namespace MultiLanguage {
namespace {

// Normal case in DejaVu Sans 50 by default; capitals in bold 70 for Russian; a CJK font for Japanese.
std::shared_ptr<const FontStylePreset> TestPreset() {
    FontStylePreset preset;
    preset.Default.Size = 50;
    // No font is named for Russian, so it keeps DejaVu Sans and differs in style, size, case and
    // line spacing.
    AlternativeLanguageFontPreset russian;
    russian.Language = "ru";
    russian.FontStyle = engine::FontStyle::Bold;
    russian.Size = 70;
    russian.CaseFormat = CaseFormat::UpperCase;
    russian.LineSpacing = 1.25f;
    AlternativeLanguageFontPreset japanese;
    japanese.Language = "ja";
    japanese.Font = "Noto Sans CJK JP";
    japanese.Size = 40;
    preset.Alternatives = {russian, japanese};
    return std::make_shared<const FontStylePreset>(preset);
}

class MultiLanguageTextTest : public LocalisationTest {
protected:
    MultiLanguageTextTest() {
        Write("Languages/en.json", R"({"Hello":"Hello","Title":"New Best"})");
        // The words are not in capitals here, so capitals in a result come from the preset.
        Write("Languages/ru.json", R"({"Hello":"привет","Title":"Новый рекорд"})");
        Write("Languages/ja.json", R"({"Hello":"こんにちは"})");
        MultiLanguageManager::DetectLanguage();
    }

    // A text built the way the scene builds one: id, preset and editor text in place before it
    // is created.
    MultiLanguageText* AddText(const std::string& id, const std::string& editorText = "",
                               bool withPreset = true) {
        engine::Scene::BuildScope scope(_scene);
        auto* text = _scene.CreateObject("Text")->AddComponent<MultiLanguageText>();
        if (withPreset) text->SetFontStylePreset(TestPreset());
        text->SetText(editorText);
        text->SetTranslateId(id);
        // Subscribed while the scope is still open, so changes at creation may be counted. Tests
        // set TextChanges to zero before they count.
        text->OnTextChanged.Subscribe(this, 1, [this] { ++TextChanges; });
        return text;
    }

    int TextChanges = 0;

private:
    engine::Scene _scene;
};

TEST_F(MultiLanguageTextTest, CreationTranslatesAndAppliesTheLanguagesPreset) {
    // The language is set before the text exists, so the Russian style and word come from creation
    // and not from a switch.
    MultiLanguageManager::SetCurrentLanguage("ru");
    auto* text = AddText("Hello");
    EXPECT_EQ(text->GetText(), "ПРИВЕТ");
    EXPECT_EQ(text->Font(), "DejaVu Sans");
    EXPECT_EQ(text->GetFontStyle(), engine::FontStyle::Bold);
    EXPECT_EQ(text->FontSize(), 70);
    EXPECT_EQ(text->LineSpacing(), 1.25f);

    // An id the dictionary lacks leaves the editor text, re-cased at creation.
    EXPECT_EQ(AddText("Missing", "editor text")->GetText(), "EDITOR TEXT");
}

TEST_F(MultiLanguageTextTest, SettingTheSameIdLooksUpOnceUntilTheLanguageChanges) {
    auto* text = AddText("Hello");
    ASSERT_EQ(text->GetText(), "Hello");
    // Disabling keeps the switch away from the text. Setting the same id then does no new lookup,
    // so "Hello" stays although Japanese is loaded, and it takes OnLanguageChange to bring the new
    // word.
    text->SetEnabled(false);
    MultiLanguageManager::SetCurrentLanguage("ja");

    text->SetTranslateId("Hello");
    EXPECT_EQ(text->GetText(), "Hello");
    text->OnLanguageChange();
    EXPECT_EQ(text->GetText(), "こんにちは");
}

TEST_F(MultiLanguageTextTest, UpperCaseStoresCapitalsAndAnnouncesEachFormatting) {
    MultiLanguageManager::SetCurrentLanguage("ru");
    auto* text = AddText("");
    TextChanges = 0;

    text->SetText("Mixed Case");
    EXPECT_EQ(text->GetText(), "MIXED CASE");
    EXPECT_EQ(TextChanges, 1);
    // Compared with the stored capitals: the mixed form is formatted again, the capitals are not.
    text->SetText("Mixed Case");
    EXPECT_EQ(TextChanges, 2);
    // Equal to what is stored, so nothing is formatted and the count stays at 2.
    text->SetText("MIXED CASE");
    EXPECT_EQ(TextChanges, 2);
}

TEST_F(MultiLanguageTextTest, ASwitchToANormalCaseLanguageRecasesOnlyTranslatedTexts) {
    MultiLanguageManager::SetCurrentLanguage("ru");
    auto* plain = AddText("");
    plain->SetText("abc");
    auto* translated = AddText("Title");
    ASSERT_EQ(plain->GetText(), "ABC");
    ASSERT_EQ(translated->GetText(), "НОВЫЙ РЕКОРД");

    MultiLanguageManager::SetCurrentLanguage("en");
    // The small letters were lost when "ABC" was stored, and without an id there is nothing to
    // look up again. The size still goes from 70 to 50, and a text assigned afterwards keeps its
    // case.
    EXPECT_EQ(plain->GetText(), "ABC");
    EXPECT_EQ(plain->FontSize(), 50);
    EXPECT_EQ(translated->GetText(), "New Best");

    plain->SetText("abc");
    EXPECT_EQ(plain->GetText(), "abc");
}

TEST_F(MultiLanguageTextTest, TheEmptyStringEmptiesWithoutAnnouncing) {
    auto* text = AddText("", "shown");
    TextChanges = 0;
    // Emptying takes effect without raising OnTextChanged, so a subscriber does not hear of it.
    text->SetText("");
    EXPECT_EQ(text->GetText(), "");
    text->SetText("");
    EXPECT_EQ(TextChanges, 0);
}

TEST_F(MultiLanguageTextTest, ADisabledTextCatchesUpWhenEnabled) {
    auto* text = AddText("Hello");
    text->SetEnabled(false);
    MultiLanguageManager::SetCurrentLanguage("ja");
    EXPECT_EQ(text->GetText(), "Hello");
    EXPECT_EQ(text->Font(), "DejaVu Sans");

    // Enabling brings the translation and the preset up to date together, from "Hello" at size 50
    // to the Japanese word at 40.
    text->SetEnabled(true);
    EXPECT_EQ(text->GetText(), "こんにちは");
    EXPECT_EQ(text->Font(), "Noto Sans CJK JP");
    EXPECT_EQ(text->FontSize(), 40);
}

TEST_F(MultiLanguageTextTest, ALiteralTextIsNeverLookedUp) {
    auto* score = AddText("Hello");
    // A literal text drops the id. Had "Hello" stayed, the switch below would replace the number
    // with the Russian word.
    score->SetLiteralText("42");
    MultiLanguageManager::SetCurrentLanguage("ru");
    EXPECT_EQ(score->GetText(), "42");
    EXPECT_EQ(score->TranslateId(), "");
}

TEST_F(MultiLanguageTextTest, WithoutAPresetTheFontStaysAsAuthored) {
    auto* text = AddText("Hello", "", false);
    text->SetFont("Authored");
    MultiLanguageManager::SetCurrentLanguage("ru");
    // Without a preset there is no case format either, so the word stays in small letters where
    // the preset would give capitals.
    EXPECT_EQ(text->GetText(), "привет");
    EXPECT_EQ(text->Font(), "Authored");
}

} // namespace
} // namespace MultiLanguage
