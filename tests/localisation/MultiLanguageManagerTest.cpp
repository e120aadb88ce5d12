/*
 * These tests drive the static language manager from both of its entries, detection at start and
 * an explicit change of code. A test prepares dictionaries, the stored "Language" key or the
 * device language, makes one call, and then compares the current code, the stored key, the
 * looked-up text and the number of announcements. Because the manager's state belongs to the
 * process, loops over several cases call Restart first, so that no case inherits a language from
 * the one before it.
 */
#include "localisation/MultiLanguageManager.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/localisation/LocalisationFixture.h"

namespace MultiLanguage {
namespace {

using Manager = MultiLanguageManager;

class MultiLanguageManagerTest : public LocalisationTest {
protected:
    // Both dictionaries hold the same id with different texts, so looking up "Hello" tells which
    // of them is loaded.
    MultiLanguageManagerTest() {
        Write("Languages/en.json", R"({"Hello":"Hello"})");
        Write("Languages/ru.json", R"({"Hello":"Привет"})");
    }

    // A fresh process in the given language (none: nothing loaded), counting announcements from then on.
    void Restart(const char* language = nullptr) {
        // The order matters. The store is emptied before the language is set, because setting it
        // writes the key that some tests expect to find. The count and the log are cleared last,
        // so that nothing from this preparation shows up in a test's results.
        Manager::ResetProcessState();
        Store().DeleteAll();
        if (language) Manager::SetCurrentLanguage(language);
        Manager::OnLanguageChange.Subscribe(this, 0, [this] { ++Announcements; });
        Announcements = 0;
        engine::Log::Clear();
    }
};

// An empty Stored means that no code has been chosen, and Code is the language expected in the
// end.
struct Detection {
    const char* Stored;
    const char* Device;
    const char* Code;
};

TEST_F(MultiLanguageManagerTest, DetectionTakesTheStoredCodeOrMapsTheDeviceLanguage) {
    // The table expects codes such as "ja" and "ko", for which this class writes no dictionary of
    // its own.
    UseShippedAssets();
    const Detection cases[] = {
        {"", "English", "en"},           {"", "Russian", "ru"},
        {"", "Ukrainian", "ru"},         {"", "Belarusian", "ru"},
        {"", "Chinese", "zh-tw"},        {"", "ChineseTraditional", "zh-tw"},
        {"", "ChineseSimplified", "zh-cn"}, {"", "French", "fr"},
        {"", "German", "de"},            {"", "Spanish", "es"},
        {"", "Portuguese", "pt"},        {"", "Japanese", "ja"},
        {"", "Korean", "ko"},            {"", "Vietnamese", "vi"},
        {"", "Indonesian", "id"},        {"", "Turkish", "en"},
        {"", "Unknown", "en"},           {"de", "Japanese", "de"},
        {"zh-cn", "ChineseTraditional", "zh-cn"},
    };
    for (const Detection& c : cases) {
        Restart();
        // The key is left absent for an empty Stored. Only the last two rows write it, and there
        // the stored code wins over the device: "de" stays "de" on a Japanese device.
        if (*c.Stored) Store().SetString("Language", c.Stored);
        engine::Device::SetSystemLanguage(c.Device);

        Manager::DetectLanguage();

        EXPECT_EQ(Manager::CurrentLanguage(), c.Code) << c.Stored << " " << c.Device;
        // Detection announces once even when it ends in "en", which is already the current code
        // after a reset. SetCurrentLanguage with the current code stays silent instead.
        EXPECT_EQ(Announcements, 1) << c.Device;
        EXPECT_FALSE(Translate("Game Over").empty()) << c.Device;
        // Detection itself never writes the key.
        EXPECT_EQ(Store().GetString("Language"), c.Stored) << c.Device;
    }
}

// Adding the component is enough to run detection, as the test never calls DetectLanguage itself.
TEST_F(MultiLanguageManagerTest, TheManagerComponentDetectsWhenCreated) {
    engine::Device::SetSystemLanguage("Belarusian");
    engine::Scene scene;
    scene.CreateObject("Languages")->AddComponent<Manager>();
    EXPECT_EQ(Manager::CurrentLanguage(), "ru");
    EXPECT_EQ(Translate("Hello"), "Привет");
}

// Codes that name no dictionary, or that would make a path leading elsewhere.
constexpr const char* CodesWithoutDictionary[] = {"xx", "../../x", "en/../../x", "../x", "sub/ru", "ru.json", " ru", ""};

TEST_F(MultiLanguageManagerTest, AStoredCodeWithoutDictionaryEndsInEnglish) {
    // These two files are bait. Joined to the Languages folder unchecked, "../x" would reach the
    // first and "sub/ru" the second, and the lookup would then give "outside".
    Write("x.json", R"({"Hello":"outside"})");
    Write("Languages/sub/ru.json", R"({"Hello":"outside"})");
    for (const char* code : CodesWithoutDictionary) {
        if (!*code) continue; // an empty stored code means "not chosen"
        Restart();
        Store().SetString("Language", code);
        // With Russian as the device language, ending in "en" proves that a bad stored code falls
        // back to English and not to the device's language.
        engine::Device::SetSystemLanguage("Russian");

        Manager::DetectLanguage();

        // The bad code is also replaced in the store, unlike in ordinary detection, which leaves
        // the key alone.
        EXPECT_EQ(Store().GetString("Language"), "en") << code;
        EXPECT_EQ(Manager::CurrentLanguage(), "en") << code;
        EXPECT_EQ(Translate("Hello"), "Hello") << code;
        EXPECT_EQ(Announcements, 1) << code;
    }
}

TEST_F(MultiLanguageManagerTest, ACodeWithoutDictionaryFromAPlayerRecordEndsInEnglish) {
    Write("Languages/sub/ru.json", R"({"Hello":"outside"})");
    for (const char* code : CodesWithoutDictionary) {
        // Starting from Russian makes the fall to English a real change that can be announced. The
        // empty code is not skipped here: passed explicitly, it counts as a code without a
        // dictionary.
        Restart("ru");
        Manager::SetCurrentLanguage(code);

        EXPECT_EQ(Store().GetString("Language"), "en") << code;
        EXPECT_EQ(Manager::CurrentLanguage(), "en") << code;
        EXPECT_EQ(Translate("Hello"), "Hello") << code;
        EXPECT_EQ(Announcements, 1) << code;
    }
}

TEST_F(MultiLanguageManagerTest, RefusedCodesAreLoggedOnce) {
    Manager::SetCurrentLanguage("../../x");
    EXPECT_EQ(engine::Log::TakeNew(), std::vector<std::string>{"Language code refused: ../../x"});
    // "xx" only lacks a dictionary, so it adds no line of its own, while a code with path parts is
    // reported.
    Manager::SetCurrentLanguage("xx");
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

TEST_F(MultiLanguageManagerTest, SettingANewCodeStoresLoadsAndAnnouncesIt) {
    Manager::SetCurrentLanguage("ru");
    EXPECT_EQ(Manager::CurrentLanguage(), "ru");
    EXPECT_EQ(Store().GetString("Language"), "ru");
    EXPECT_EQ(Translate("Hello"), "Привет");
    EXPECT_EQ(Announcements, 1);
}

// "en" is the current code from the start although no dictionary is loaded yet. Setting it
// therefore returns before storing, loading or announcing, and the dictionary stays empty.
TEST_F(MultiLanguageManagerTest, SettingTheCurrentCodeDoesNothing) {
    Manager::SetCurrentLanguage("en");
    EXPECT_FALSE(Store().HasKey("Language"));
    EXPECT_TRUE(Manager::Dictionary().empty());
    EXPECT_EQ(Announcements, 0);
}

// A file that parses but holds no entries still changes the current and the stored code. Only the
// texts stay Russian, and nobody is told of a change.
TEST_F(MultiLanguageManagerTest, AnEmptyOrNullDictionaryKeepsTheOldOneAndTheNewCode) {
    for (const char* text : {"{}", "null", " { } "}) {
        Write("Languages/de.json", text);
        Restart("ru");

        Manager::SetCurrentLanguage("de");

        EXPECT_EQ(engine::Log::TakeNew(), std::vector<std::string>{"Language not found"}) << text;
        EXPECT_EQ(Translate("Hello"), "Привет") << text;
        EXPECT_EQ(Manager::CurrentLanguage(), "de") << text;
        EXPECT_EQ(Store().GetString("Language"), "de") << text;
        EXPECT_EQ(Announcements, 0) << text;
    }
}

TEST_F(MultiLanguageManagerTest, ADictionaryThatIsNotAnObjectOfStringsChangesNothing) {
    // One value that is not a string spoils the whole dictionary, and so does the byte 0xff, which
    // cannot occur in UTF-8. Unlike an empty dictionary, these leave the code and the key at "ru".
    const char* texts[] = {"{", "not json", "[]", R"("text")", "5", R"({"Hello":1})", R"({"Hello":{"a":"b"}})",
                           "{\"Hello\":\"\xff\"}"};
    for (const char* text : texts) {
        Write("Languages/de.json", text);
        Restart("ru");

        EXPECT_NO_THROW(Manager::SetCurrentLanguage("de")) << text;

        EXPECT_EQ(engine::Log::TakeNew(), std::vector<std::string>{"Language dictionary is not readable: Languages/de"})
            << text;
        EXPECT_EQ(Translate("Hello"), "Привет") << text;
        EXPECT_EQ(Manager::CurrentLanguage(), "ru") << text;
        EXPECT_EQ(Store().GetString("Language"), "ru") << text;
        EXPECT_EQ(Announcements, 0) << text;
    }
}

// Falling back writes "en" over "de", so the next start reads a code that loads.
TEST_F(MultiLanguageManagerTest, ABrokenStoredDictionaryIsNotTriedAgainAtTheNextStart) {
    Write("Languages/de.json", "{");
    Store().SetString("Language", "de");
    Manager::DetectLanguage();
    EXPECT_EQ(Manager::CurrentLanguage(), "en");
    EXPECT_EQ(Store().GetString("Language"), "en");
}

TEST_F(MultiLanguageManagerTest, WithoutAnEnglishDictionaryTheFallbackEnds) {
    // With en.json gone, the fallback from "xx" has nowhere further to go. It must stop there
    // instead of falling back to "en" again and again.
    std::filesystem::remove(std::filesystem::path(engine::Resources::Roots().front()) / "Languages/en.json");
    Store().SetString("Language", "xx");
    Manager::DetectLanguage();
    EXPECT_EQ(Manager::CurrentLanguage(), "en");
    EXPECT_TRUE(Manager::Dictionary().empty());
    EXPECT_EQ(Announcements, 0);
}

TEST_F(MultiLanguageManagerTest, LookupIsExactAndAnEmptyIdNeverMatches) {
    // The dictionary really has an entry for the empty id, so the miss expected below comes from
    // the lookup and not from absent data.
    Write("Languages/de.json", R"({"":"empty","Hello":"Hallo"})");
    Manager::SetCurrentLanguage("de");
    struct Lookup {
        const char* Id;
        bool Found;
        const char* Text;
    };
    for (const Lookup& c : {Lookup{"Hello", true, "Hallo"}, Lookup{"hello", false, ""}, Lookup{"Hello ", false, ""},
                            Lookup{"", false, ""}}) {
        // The old content shows that a miss empties the output text and does not leave it
        // untouched.
        std::string text = "stale";
        EXPECT_EQ(Manager::GetTranslateString(c.Id, text), c.Found) << '"' << c.Id << '"';
        EXPECT_EQ(text, c.Text) << '"' << c.Id << '"';
    }
}

} // namespace
} // namespace MultiLanguage
