#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace MultiLanguage {

// The app's one current language and its dictionary (translate id -> text). All state is static;
// the component placed in the scene only starts the detection when it is created.
class MultiLanguageManager : public engine::Component {
public:
    using TranslateDictionary = std::map<std::string, std::string, std::less<>>;

    // Set in the scene; nothing reads it at run time.
    std::string EditorLanguage;

    static const std::string& CurrentLanguage() { return _currentLanguage; }
    // A code other than the current one becomes current, is stored under "Language" and flushed
    // at once, and its dictionary is loaded.
    static void SetCurrentLanguage(const std::string& value);

    // The stored choice, or else the code for the device's language; then loads its dictionary.
    static void DetectLanguage();
    // Loads the dictionary of the current code and announces it. A code without a dictionary
    // falls back to English and stores "en"; an empty or null dictionary, and one that is not
    // a JSON object of strings, leave the dictionary in force (see the source).
    static void LoadNewLanguage();

    // Empty ids and ids the dictionary lacks give false and an empty translate.
    static bool GetTranslateString(std::string_view stringCode, std::string& translate);
    // Whether a code may name a dictionary: only letters, digits and hyphens, so that a code from
    // the store or a player record (a cloud copy included) can never leave the resource folder.
    static bool IsLanguageCode(std::string_view code);
    static const TranslateDictionary& Dictionary() { return _dictionary; }

    // Raised after each successful load, for every translated text to refresh.
    static inline engine::Event<> OnLanguageChange{engine::Event<>::WithNoOpListener{}};

    // Back to the start of the process, for tests and a fresh driver session.
    static void ResetProcessState();

protected:
    void OnCreate() override { DetectLanguage(); }

private:
    static inline std::string _currentLanguage = "en";
    // The code whose dictionary is loaded; "en" with the empty dictionary before any load.
    static inline std::string _dictionaryLanguage = "en";
    static inline TranslateDictionary _dictionary;
};

} // namespace MultiLanguage
