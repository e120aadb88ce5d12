/*
 * Loads the colour table that matches the contrast setting and answers colour queries from it. A
 * query goes through Instance, which fills that table's cache from its JSON resource if needed,
 * and then through Lookup. The setting is read on each query, so a switch of contrast takes effect
 * at the next one. Failures end in transparent black, not in an error to the caller.
 */
#include "screens/ColorsPreset.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "screens/AccessibilitySettings.h"

namespace UITemplate {

namespace {

// The process-wide caches of the loaded tables: the usual one and the high-contrast one.
std::optional<ColorsPreset>& Cache(bool highContrast) {
    static std::optional<ColorsPreset> colorsPreset, highContrastPreset;
    return highContrast ? highContrastPreset : colorsPreset;
}

// Accepts an enum written as a name or as an integer. The range check keeps the cast within the
// enumerators: with a count of 14, 13 passes and 14 gives nullopt.
template <class Enum>
std::optional<Enum> ReadEnum(const nlohmann::json& value, std::optional<Enum> (*fromName)(std::string_view), int count) {
    if (value.is_string()) return fromName(value.get<std::string>());
    if (value.is_number_integer()) {
        const int number = value.get<int>();
        if (number >= 0 && number < count) return static_cast<Enum>(number);
    }
    return std::nullopt;
}

} // namespace

std::optional<ColorsPreset> ColorsPreset::Parse(std::string_view text) {
    // The false turns parse exceptions off; bad JSON comes back as a discarded value, which the
    // next line tests first.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("_presets") || !json["_presets"].is_array()) {
        engine::Log::Write("Colour table is not readable");
        return std::nullopt;
    }
    ColorsPreset table;
    for (const auto& entry : json["_presets"]) {
        ColorPreset preset;
        // The object and key tests must come before the indexing, because a const JSON value may
        // not be indexed with a missing key.
        const auto name = entry.is_object() && entry.contains("ColorName")
                              ? ReadEnum<UITemplate::ColorName>(entry["ColorName"], ColorNameFromString, ColorNameCount)
                              : std::nullopt;
        const auto shade = entry.is_object() && entry.contains("ColorShade")
                               ? ReadEnum<UITemplate::ColorShade>(entry["ColorShade"], ColorShadeFromString, ColorShadeCount)
                               : std::nullopt;
        const auto color = entry.is_object() && entry.contains("ColorPattern")
                               ? engine::JsonReader::ColourOf(entry["ColorPattern"])
                               : std::nullopt;
        if (!name || !shade || !color) {
            engine::Log::Write("Colour table entry skipped: " + entry.dump());
            continue;
        }
        // This text is only a label: Lookup compares the two enums and never reads it.
        engine::JsonReader(entry, "Colour table").Text("ColorStringName", preset.ColorStringName);
        preset.ColorName = *name;
        preset.ColorShade = *shade;
        preset.ColorPattern = *color;
        table._presets.push_back(preset);
    }
    return table;
}

const ColorsPreset* ColorsPreset::Instance() {
    const bool highContrast = AccessibilitySettings::HighContrast();
    // Taken by reference, so the assignment below fills the static cache itself. Each contrast
    // mode keeps its own table, and switching back needs no reload.
    auto& cache = Cache(highContrast);
    if (!cache) {
        const char* resource = highContrast ? HighContrastResource : Resource;
        if (const auto text = engine::Resources::LoadText(resource)) {
            // A failed parse leaves the cache empty, so the next call tries again. An empty
            // "_presets" array does parse, and is cached as a table without colours.
            cache = Parse(*text);
        } else {
            engine::Log::Write(std::string("Colour table ") + resource + " not found");
        }
    }
    // Points into the static cache, so the pointer holds only until ResetCache.
    return cache ? &*cache : nullptr;
}

engine::Color ColorsPreset::Lookup(UITemplate::ColorName colorName, UITemplate::ColorShade colorShade) const {
    // The exact shade wins at once; otherwise the last entry of that name.
    std::optional<engine::Color> remembered;
    for (const auto& preset : _presets) {
        if (preset.ColorName != colorName) continue;
        // Overwritten by each entry of that name. With Red Light and then Red Dark in the table,
        // asking for Red Normal returns the Dark colour.
        remembered = preset.ColorPattern;
        if (preset.ColorShade == colorShade) return preset.ColorPattern;
    }
    // No entry has the name at all: fully transparent black, the same answer as when no table
    // could be loaded.
    return remembered.value_or(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

engine::Color ColorsPreset::GetColorByNameShade(UITemplate::ColorName colorName, UITemplate::ColorShade colorShade) {
    const ColorsPreset* table = Instance();
    return table ? table->Lookup(colorName, colorShade) : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void ColorsPreset::ResetCache() {
    // Clears both tables whatever the current setting, which ends the life of any pointer Instance
    // handed out.
    Cache(false).reset();
    Cache(true).reset();
}

} // namespace UITemplate
