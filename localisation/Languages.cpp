/*
 * Turns the JSON list of languages into Language records in the authored order. Load fetches the
 * text and leaves the checking to Parse, which rejects a wrong overall shape but drops single bad
 * entries.
 */
#include "localisation/Languages.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MultiLanguage {

std::optional<Languages> Languages::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // The order of the tests matters: the lookup of LanguageList is valid only once the value is
    // known to be an object with that key. An empty array passes and gives an empty list.
    if (json.is_discarded() || !json.is_object() || !json.contains("LanguageList") || !json["LanguageList"].is_array()) {
        engine::Log::Write("Language list is not readable");
        return std::nullopt;
    }
    Languages languages;
    for (const auto& entry : json["LanguageList"]) {
        // A bad entry is reported as a whole below.
        const engine::JsonReader reader(entry, "");
        std::string code, name;
        if (!reader.Text("LanguageCode", code) || !reader.Text("LanguageString", name) || code.empty() || name.empty()) {
            engine::Log::Write("Language list entry skipped: " + entry.dump());
            continue;
        }
        // Codes are not compared with earlier ones, so a repeated code gives a second entry.
        languages.LanguageList.push_back({code, name});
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
