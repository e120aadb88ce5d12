#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "screens/ColorName.h"

namespace UITemplate {

// One authored entry of the colour table.
struct ColorPreset {
    std::string ColorStringName = "Gray Normal";
    UITemplate::ColorName ColorName = UITemplate::ColorName::Gray;
    UITemplate::ColorShade ColorShade = UITemplate::ColorShade::Normal;
    engine::Color ColorPattern{1.0f, 1.0f, 1.0f, 1.0f};
};

// The app's named colours, authored as the resource "KelvaroColorsPreset", and a high-contrast
// second table with the same names that the player can choose instead.
class ColorsPreset {
public:
    static constexpr const char* Resource = "KelvaroColorsPreset";
    static constexpr const char* HighContrastResource = "KelvaroColorsPresetHighContrast";

    // The table of the player's choice, loaded on first use and again whenever it could not be
    // loaded before.
    static const ColorsPreset* Instance();
    static engine::Color GetColorByNameShade(ColorName colorName, ColorShade colorShade);

    // Reads a table from its JSON text; entries that cannot be read are skipped with a log line.
    static std::optional<ColorsPreset> Parse(std::string_view text);
    // Drops the cache, so the next use loads the resource again.
    static void ResetCache();

    std::vector<ColorPreset> _presets;

    engine::Color Lookup(ColorName colorName, ColorShade colorShade) const;
};

} // namespace UITemplate
