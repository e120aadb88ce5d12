/*
 * Names the colours and shades that key the colour table. The values are contiguous from 0,
 * because they double as indices into the name tables and as numbers accepted in the table's JSON.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace UITemplate {

enum class ColorName : int32_t {
    Green = 0,
    Blue = 1,
    Aquamarine = 2,
    Violet = 3,
    Pink = 4,
    Red = 5,
    Orange = 6,
    Yellow = 7,
    Brown = 8,
    Gray = 9,
    Lime = 10,
    Sand = 11,
    Ocean = 12,
    Purple = 13,
};

enum class ColorShade : int32_t { Light = 0, Normal = 1, Dark = 2 };

// Derived from the last enumerator, Purple = 13, giving 14. A colour added after it must take its
// place here.
constexpr int ColorNameCount = static_cast<int>(ColorName::Purple) + 1;
constexpr int ColorShadeCount = static_cast<int>(ColorShade::Dark) + 1;

std::optional<ColorName> ColorNameFromString(std::string_view name);
std::optional<ColorShade> ColorShadeFromString(std::string_view name);

} // namespace UITemplate
