#include "localisation/Languages.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MultiLanguage {

namespace {

bool HasString(const nlohmann::json& entry, const char* name) {
    return entry.contains(name) && entry[name].is_string() && !entry[name].get<std::string>().empty();
}

} // namespace

std::optional<Languages> Languages::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("LanguageList") || !json["LanguageList"].is_array()) {
        engine::Log::Write("Language list is not readable");
        return std::nullopt;
    }
    Languages languages;
    for (const auto& entry : json["LanguageList"]) {
        if (!entry.is_object() || !HasString(entry, "LanguageCode") || !HasString(entry, "LanguageString")) {
            engine::Log::Write("Language list entry skipped: " + entry.dump());
            continue;
        }
        languages.LanguageList.push_back({entry["LanguageCode"].get<std::string>(), entry["LanguageString"].get<std::string>()});
    }
    return languages;
}

std::optional<Languages> Languages::Load(const std::string& path) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Log::Write("Language list not found: " + path);
        return std::nullopt;
    }
    return Parse(*text);
}

} // namespace MultiLanguage
