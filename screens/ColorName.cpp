/*
 * Turns colour and shade names into their enum values by position in a table. The match is exact,
 * case included, and an unlisted name gives nullopt.
 */
#include "screens/ColorName.h"

#include <array>

namespace UITemplate {

namespace {
// The order must follow ColorName, since the index is cast to the enum: "Red" at index 5 becomes
// ColorName::Red. A missing entry would leave an empty name at the end, which an empty string
// would match.
constexpr std::array<std::string_view, ColorNameCount> kColorNames = {"Green", "Blue",   "Aquamarine", "Violet", "Pink",
                                                          "Red",   "Orange", "Yellow",     "Brown",  "Gray",
                                                          "Lime",  "Sand",   "Ocean",      "Purple"};
constexpr std::array<std::string_view, ColorShadeCount> kShadeNames = {"Light", "Normal", "Dark"};
} // namespace

std::optional<ColorName> ColorNameFromString(std::string_view name) {
    for (size_t i = 0; i < kColorNames.size(); ++i) {
        if (kColorNames[i] == name) return static_cast<ColorName>(i);
    }
    return std::nullopt;
}

std::optional<ColorShade> ColorShadeFromString(std::string_view name) {
    for (size_t i = 0; i < kShadeNames.size(); ++i) {
        if (kShadeNames[i] == name) return static_cast<ColorShade>(i);
    }
    return std::nullopt;
}

} // namespace UITemplate
