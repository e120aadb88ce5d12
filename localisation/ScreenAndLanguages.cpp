/*
 * Builds the table from JSON text, checking each value's type before reading it. Parse handles the
 * root object, ReadPlatform one entry of its dimensions and ReadSize one width and height pair. An
 * empty optional from either helper makes Parse reject the whole text, so no partly filled table
 * gets out.
 */
#include "localisation/ScreenAndLanguages.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace MultiLanguage {

namespace {

using nlohmann::json;

std::optional<engine::Vector2> ReadSize(const json& value) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return std::nullopt;
    return engine::Vector2{value[0].get<float>(), value[1].get<float>()};
}

std::optional<ScreenAndLanguages::PlatformDimension> ReadPlatform(const json& value) {
    if (!value.is_object() || !value.contains("PlatformName") || !value["PlatformName"].is_string() ||
        !value.contains("Dimensions") || !value["Dimensions"].is_array())
        return std::nullopt;
    ScreenAndLanguages::PlatformDimension platform{value["PlatformName"].get<std::string>(), {}};
    for (const json& size : value["Dimensions"]) {
        const auto read = ReadSize(size);
        // One bad size discards the platform, and through Parse the table, instead of leaving a
        // gap in the list.
        if (!read) return std::nullopt;
        platform.Dimensions.push_back(*read);
    }
    return platform;
}

} // namespace

std::optional<ScreenAndLanguages> ScreenAndLanguages::Parse(std::string_view text) {
    const auto unreadable = [] {
        engine::Log::Write("Screen and language table is not readable");
        return std::nullopt;
    };
    // The false argument turns exceptions off, so malformed text comes back as a discarded value.
    const json root = json::parse(text, nullptr, false);
    // Each contains test has to precede its lookup, because operator[] on a const object requires
    // the key to exist.
    if (root.is_discarded() || !root.is_object() || !root.contains("_dimensions") || !root["_dimensions"].is_array() ||
        !root.contains("_languages") || !root["_languages"].is_array())
        return unreadable();
    ScreenAndLanguages asset;
    for (const json& entry : root["_dimensions"]) {
        auto platform = ReadPlatform(entry);
        if (!platform) return unreadable();
        asset._dimensions.push_back(std::move(*platform));
    }
    for (const json& code : root["_languages"]) {
        if (!code.is_string()) return unreadable();
        asset._languages.push_back(code.get<std::string>());
    }
    return asset;
}

} // namespace MultiLanguage
