#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace MultiLanguage {

// Letter case a font preset applies to the texts assigned to a text component.
enum class CaseFormat {
    Normal = 0,
    UpperCase = 1,
    LowerCare = 2, // lower case; the name is spelled so in the authored data
};

std::optional<CaseFormat> CaseFormatFromName(std::string_view name);

// The text in the format's case by the rules of the language ("de", "zh-tw").
// Markup between '<' and '>' keeps its letters, so tags and sprite names survive.
std::string ApplyCaseFormat(CaseFormat format, std::string_view text, std::string_view language);

} // namespace MultiLanguage
