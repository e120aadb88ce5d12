/*
 * Reads font presets from JSON, keeps them by resource path and picks the entry for a language.
 * Load looks in the cache first, then passes the resource's text to Parse, which checks the
 * members one by one through Read, ReadAlternative and ReadEntry. The first wrong value stops the
 * reading and its description travels up to Parse, which logs it and drops the half-filled preset.
 * Loaded presets are shared and const; a changed size needs a copy.
 */
#include "localisation/FontStylePreset.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace MultiLanguage {

namespace {

using nlohmann::json;

std::optional<engine::FontStyle> FontStyleFromName(std::string_view name) {
    if (name == "Normal") return engine::FontStyle::Normal;
    if (name == "Bold") return engine::FontStyle::Bold;
    if (name == "Italic") return engine::FontStyle::Italic;
    if (name == "BoldAndItalic") return engine::FontStyle::BoldAndItalic;
    return std::nullopt;
}

// Returns false so that a reader can record the reason and fail in one statement.
bool Fault(std::string& fault, std::string message) {
    fault = std::move(message);
    return false;
}

// Fills the members the entry has; false, with the faulty member in `fault`, on a wrong value.
bool ReadEntry(const json& entry, LanguageFontPreset& preset, std::string& fault) {
    if (!entry.is_object()) return Fault(fault, "an entry is not an object");
    // A member with an unknown name leaves ok true and is passed over. ReadAlternative relies on
    // this: its "Language" member goes through here unread and is picked up afterwards.
    for (const auto& [name, value] : entry.items()) {
        bool ok = true;
        if (name == "Font") {
            ok = value.is_string() && !value.get<std::string>().empty();
            if (ok) preset.Font = value.get<std::string>();
        } else if (name == "FontStyle") {
            const auto style = value.is_string() ? FontStyleFromName(value.get<std::string>()) : std::nullopt;
            ok = style.has_value();
            if (ok) preset.FontStyle = *style;
        } else if (name == "Size") {
            // The range is checked as long long, before narrowing: 4294967297 would otherwise
            // commonly turn into 1 as an int and pass. A size written as 60.0 is refused, since
            // JSON reads it as a floating-point number.
            ok = value.is_number_integer() && value.get<long long>() >= 1 && value.get<long long>() <= 1000;
            if (ok) preset.Size = value.get<int>();
        } else if (name == "CaseFormat") {
            const auto format = value.is_string() ? CaseFormatFromName(value.get<std::string>()) : std::nullopt;
            ok = format.has_value();
            if (ok) preset.CaseFormat = *format;
        } else if (name == "LetterSpacing") {
            ok = value.is_number();
            if (ok) preset.LetterSpacing = value.get<float>();
        } else if (name == "LineSpacing") {
            ok = value.is_number();
            if (ok) preset.LineSpacing = value.get<float>();
        }
        if (!ok) return Fault(fault, name + " is " + value.dump());
    }
    return true;
}

bool ReadAlternative(const json& entry, AlternativeLanguageFontPreset& preset, std::string& fault) {
    if (!ReadEntry(entry, preset, fault)) return false;
    // This test must come before the lookups below: operator[] on a const json object requires the
    // key to exist.
    if (!entry.contains("Language")) return true;
    if (!entry["Language"].is_string()) return Fault(fault, "Language is " + entry["Language"].dump());
    preset.Language = entry["Language"].get<std::string>();
    return true;
}

// The result is the fault, so nullopt means success, the reverse of Parse.
std::optional<std::string> Read(const json& root, FontStylePreset& preset) {
    std::string fault;
    if (!root.is_object()) return "not an object";
    if (root.contains("FontStyleName")) {
        if (!root["FontStyleName"].is_string()) return "FontStyleName is not a string";
        preset.FontStyleName = root["FontStyleName"].get<std::string>();
    }
    if (root.contains("Default") && !ReadEntry(root["Default"], preset.Default, fault)) return fault;
    if (!root.contains("Alternatives")) return std::nullopt;
    if (!root["Alternatives"].is_array()) return "Alternatives is not an array";
    // The authored order is kept because For takes the first match; of two alternatives for the
    // same code, the later one is not reached.
    for (const json& entry : root["Alternatives"]) {
        AlternativeLanguageFontPreset alternative;
        if (!ReadAlternative(entry, alternative, fault)) return fault;
        preset.Alternatives.push_back(std::move(alternative));
    }
    return std::nullopt;
}

// Created on first use and returned by reference, so Load and ResetCache work on the same map.
std::map<std::string, std::shared_ptr<const FontStylePreset>>& Cache() {
    static std::map<std::string, std::shared_ptr<const FontStylePreset>> presets;
    return presets;
}

} // namespace

const LanguageFontPreset& FontStylePreset::For(std::string_view language) const {
    for (const AlternativeLanguageFontPreset& alternative : Alternatives) {
        // Codes are compared whole and with their case: an alternative for "zh" does not serve
        // "zh-tw", which then gets the default. The returned reference points into this preset and
        // must not outlive it.
        if (alternative.Language == language) return alternative;
    }
    return Default;
}

FontStylePreset FontStylePreset::WithSize(int size) const {
    FontStylePreset sized = *this;
    sized.Default.Size = size;
    // The alternatives are resized too, since For may return one of them instead of the default.
    for (AlternativeLanguageFontPreset& alternative : sized.Alternatives) alternative.Size = size;
    return sized;
}

std::optional<FontStylePreset> FontStylePreset::Parse(std::string_view text) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which is tested
    // before Read sees it.
    const json root = json::parse(text, nullptr, false);
    FontStylePreset preset;
    const std::optional<std::string> fault = root.is_discarded() ? "not JSON" : Read(root, preset);
    if (fault) {
        engine::Log::Write("Font preset is not readable: " + *fault);
        return std::nullopt;
    }
    return preset;
}

std::shared_ptr<const FontStylePreset> FontStylePreset::Load(const std::string& path) {
    auto& cache = Cache();
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    std::shared_ptr<const FontStylePreset> loaded;
    if (const std::optional<std::string> text = engine::Resources::LoadText(path)) {
        if (std::optional<FontStylePreset> preset = Parse(*text))
            loaded = std::make_shared<const FontStylePreset>(std::move(*preset));
    } else {
        // Only a missing resource is logged here; Parse has already logged an unreadable one.
        engine::Log::Write("Font preset not found: " + path);
    }
    // A failure is kept too, so that a broken asset is reported once and not for every label.
    cache.emplace(path, loaded);
    return loaded;
}

// Presets still held by shared pointers outside the map stay alive; the next Load of a path reads
// its resource again.
void FontStylePreset::ResetCache() { Cache().clear(); }

} // namespace MultiLanguage
