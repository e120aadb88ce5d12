/*
 * Checks the shipped language files against each other rather than against fixed texts. English is
 * the reference: the other dictionaries must have its ids and its placeholders. The language list,
 * the dictionaries and the screen and language table must agree on the codes, and each dictionary
 * must load through MultiLanguageManager without a log line. The last test feeds Languages::Parse
 * broken lists written in the code.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "localisation/Languages.h"
#include "localisation/ScreenAndLanguages.h"
#include "tests/localisation/LocalisationFixture.h"

namespace MultiLanguage {
namespace {

class DictionariesTest : public LocalisationTest {
protected:
    // The base constructor has already pointed the resources at the test's own folder, so this
    // replaces that choice. The base destructor puts the earlier roots back.
    DictionariesTest() { UseShippedAssets(); }

    // A file that is not found gives a null value, and text that does not parse gives a discarded
    // one instead of an exception. Neither is an object, so the callers' is_object check covers
    // both.
    static nlohmann::json Dictionary(const std::string& code) {
        const auto text = engine::Resources::LoadText("Languages/" + code);
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }
};

TEST_F(DictionariesTest, EveryListedLanguageShipsADictionaryWithEveryEnglishId) {
    const auto languages = Languages::Load("Languages");
    ASSERT_TRUE(languages.has_value());
    ASSERT_EQ(languages->LanguageList.size(), 12u);
    const nlohmann::json english = Dictionary("en");
    ASSERT_TRUE(english.is_object());
    for (const Language& language : languages->LanguageList) {
        const nlohmann::json dictionary = Dictionary(language.LanguageCode);
        ASSERT_TRUE(dictionary.is_object()) << language.LanguageCode;
        for (const auto& [id, text] : english.items()) {
            // This has to stop the test, because indexing a const json object with an absent key
            // is undefined.
            ASSERT_TRUE(dictionary.contains(id)) << language.LanguageCode << " lacks \"" << id << '"';
            EXPECT_TRUE(dictionary[id].is_string()) << language.LanguageCode << " " << id;
            EXPECT_FALSE(dictionary[id].get<std::string>().empty()) << language.LanguageCode << " " << id;
        }
    }
}

// "${place}", "${Google Play}" and the colour words ("${Green}", ...) are filled in at run time,
// so a translation keeps each of them as often as the English text has it.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    // In "Rate ${place}" the match starts at 5 and the brace is at 12, so 8 characters are taken.
    // A "${" that is never closed takes the rest of the text, which makes a lost brace show up as
    // a difference.
    for (size_t at = text.find("${"); at != std::string::npos; at = text.find("${", at + 2)) {
        const size_t end = text.find('}', at);
        found.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
    }
    // Sorting lets a translation put its placeholders in another order, while a missing or
    // repeated one still differs.
    std::sort(found.begin(), found.end());
    return found;
}

TEST_F(DictionariesTest, EveryDictionaryKeepsTheEnglishPlaceholders) {
    const nlohmann::json english = Dictionary("en");
    ASSERT_TRUE(english.is_object());
    int placeholders = 0;
    // English is left out, being the text compared against.
    for (const char* code : {"ru", "de", "fr", "es", "pt", "ja", "ko", "zh-cn", "zh-tw", "vi", "id"}) {
        const nlohmann::json dictionary = Dictionary(code);
        ASSERT_TRUE(dictionary.is_object()) << code;
        for (const auto& [id, text] : english.items()) {
            const auto expected = Placeholders(text.get<std::string>());
            placeholders += static_cast<int>(expected.size());
            // An id the dictionary lacks reads as an empty text, so it fails here only if the
            // English text has placeholders.
            EXPECT_EQ(Placeholders(dictionary.value(id, std::string())), expected) << code << " \"" << id << '"';
        }
    }
    // Without any placeholder in English the comparisons above would pass on empty lists and prove
    // nothing.
    EXPECT_GT(placeholders, 0) << "the English texts carry placeholders to keep";
}

TEST_F(DictionariesTest, EveryShippedDictionaryLoadsAndAnnouncesItself) {
    for (const char* code : {"en", "ru", "de", "fr", "es", "pt", "ja", "ko", "zh-cn", "zh-tw", "vi", "id"}) {
        // Each pass starts from a reset manager and stores the code before detection, so
        // DetectLanguage has to take its choice from the store. The reset comes before
        // subscribing, so the counter is attached to the manager state under test.
        MultiLanguageManager::ResetProcessState();
        int announced = 0;
        MultiLanguageManager::OnLanguageChange.Subscribe(&announced, 0, [&announced] { ++announced; });
        Store().SetString("Language", code);
        MultiLanguageManager::DetectLanguage();
        EXPECT_EQ(MultiLanguageManager::CurrentLanguage(), code);
        EXPECT_EQ(announced, 1) << code;
    }
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

TEST_F(DictionariesTest, TheScreenAndLanguageTableNamesTheListedCodes) {
    const auto text = engine::Resources::LoadText("ScreenAndLanguages");
    ASSERT_TRUE(text.has_value());
    const auto table = ScreenAndLanguages::Parse(*text);
    ASSERT_TRUE(table.has_value());
    EXPECT_FALSE(table->Dimensions().empty());
    const auto languages = Languages::Load("Languages");
    ASSERT_TRUE(languages.has_value());
    std::vector<std::string> listed;
    for (const Language& language : languages->LanguageList) listed.push_back(language.LanguageCode);
    std::vector<std::string> tabled = table->GetLanguages();
    // Both lists are sorted because only the codes matter, not their order; a code listed twice on
    // one side would still fail.
    std::sort(listed.begin(), listed.end());
    std::sort(tabled.begin(), tabled.end());
    EXPECT_EQ(tabled, listed);
}

// Five entries go in: "ru" has no LanguageString, one code is a number and "de" is not an object.
// Those three are skipped with a log line each, leaving "en" and "ja" in their order. A wrong
// outer shape, such as LanguageList being an object, gives no list at all instead of an empty one.
TEST_F(DictionariesTest, ListEntriesWithoutBothStringsAreSkipped) {
    const auto list = Languages::Parse(
        R"({"LanguageList":[{"LanguageCode":"en","LanguageString":"English"},{"LanguageCode":"ru"},)"
        R"({"LanguageCode":5,"LanguageString":"x"},"de",{"LanguageCode":"ja","LanguageString":"日本語"}]})");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->LanguageList.size(), 2u);
    EXPECT_EQ(list->LanguageList[1].LanguageString, "日本語");
    EXPECT_EQ(engine::Log::TakeNew().size(), 3u);
    for (const char* text : {"", "[]", R"({"LanguageList":{}})"}) EXPECT_FALSE(Languages::Parse(text).has_value()) << text;
}

} // namespace
} // namespace MultiLanguage
