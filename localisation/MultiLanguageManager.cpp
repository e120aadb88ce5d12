#include "localisation/MultiLanguageManager.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Device.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/ui/LineBreaks.h"
#include "engine/core/Resources.h"

namespace MultiLanguage {

namespace {

constexpr std::string_view LanguageKey = "Language";
constexpr std::string_view FallbackLanguage = "en";

// The code for the device's language, by its English name.
std::string CodeForSystemLanguage(std::string_view name) {
    static const std::map<std::string_view, std::string_view> codes = {
        {"Russian", "ru"},    {"Ukrainian", "ru"},          {"Belarusian", "ru"},
        {"Chinese", "zh-tw"}, {"ChineseTraditional", "zh-tw"}, {"ChineseSimplified", "zh-cn"},
        {"French", "fr"},     {"German", "de"},             {"Spanish", "es"},
        {"Portuguese", "pt"}, {"Japanese", "ja"},           {"Korean", "ko"},
        {"Vietnamese", "vi"}, {"Indonesian", "id"},
    };
    const auto found = codes.find(name);
    return std::string(found == codes.end() ? FallbackLanguage : found->second);
}

std::optional<std::string> DictionaryText(const std::string& code) {
    if (!MultiLanguageManager::IsLanguageCode(code)) {
        engine::Log::Write("Language code refused: " + code);
        return std::nullopt;
    }
    return engine::Resources::LoadText("Languages/" + code);
}

// A JSON object whose members are all strings; nullopt for anything else.
std::optional<MultiLanguageManager::TranslateDictionary> ReadDictionary(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    MultiLanguageManager::TranslateDictionary dictionary;
    for (const auto& [id, text] : json.items()) {
        if (!text.is_string()) return std::nullopt;
        dictionary.emplace(id, text.get<std::string>());
    }
    return dictionary;
}

} // namespace

void MultiLanguageManager::SetCurrentLanguage(const std::string& value) {
    if (value == _currentLanguage) return;
    _currentLanguage = value;
    auto& store = engine::KeyValueStore::Current();
    store.SetString(LanguageKey, value);
    store.Flush();
    LoadNewLanguage();
}

void MultiLanguageManager::DetectLanguage() {
    std::string code = engine::KeyValueStore::Current().GetString(LanguageKey, "");
    if (code.empty()) code = CodeForSystemLanguage(engine::Device::SystemLanguage());
    _currentLanguage = std::move(code);
    LoadNewLanguage();
}

void MultiLanguageManager::LoadNewLanguage() {
    auto& store = engine::KeyValueStore::Current();
    const std::optional<std::string> text = DictionaryText(_currentLanguage);
    if (!text) {
        if (_currentLanguage == FallbackLanguage) {
            // Nothing left to fall back to: the dictionary in force stays.
            engine::Log::Write("Language not found: the English dictionary is missing");
            return;
        }
        // The stored choice is lost. Detection would now read "en" back from the store; going
        // there directly also ends when the store cannot be written.
        store.SetString(LanguageKey, FallbackLanguage);
        _currentLanguage = FallbackLanguage;
        LoadNewLanguage();
        return;
    }

    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_null()) {
        engine::Log::Write("Language not found");
        return;
    }
    std::optional<TranslateDictionary> dictionary = json.is_discarded() ? std::nullopt : ReadDictionary(json);
    if (!dictionary) {
        // A broken file changes nothing: the language whose dictionary is in force stays, also
        // as the stored choice, so that the next start does not try the broken file again.
        engine::Log::Write("Language dictionary is not readable: Languages/" + _currentLanguage);
        if (store.GetString(LanguageKey) == _currentLanguage) store.SetString(LanguageKey, _dictionaryLanguage);
        _currentLanguage = _dictionaryLanguage;
        return;
    }
    if (dictionary->empty()) {
        engine::Log::Write("Language not found");
        return;
    }
    _dictionary = std::move(*dictionary);
    _dictionaryLanguage = _currentLanguage;
    engine::LineBreaks::SetLanguage(_currentLanguage);
    OnLanguageChange.Raise();
}

bool MultiLanguageManager::IsLanguageCode(std::string_view code) {
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

bool MultiLanguageManager::GetTranslateString(std::string_view stringCode, std::string& translate) {
    translate.clear();
    if (stringCode.empty()) return false;
    const auto found = _dictionary.find(stringCode);
    if (found == _dictionary.end()) return false;
    translate = found->second;
    return true;
}

void MultiLanguageManager::ResetProcessState() {
    _currentLanguage = "en";
    _dictionaryLanguage = "en";
    _dictionary.clear();
    engine::LineBreaks::SetLanguage(_currentLanguage);
    OnLanguageChange = engine::Event<>{engine::Event<>::WithNoOpListener{}};
}

} // namespace MultiLanguage
