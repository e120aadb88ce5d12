/*
 * Turns authored case names into CaseFormat values and recases text by a language's rules,
 * stepping from tag to tag. Text comes back unchanged for Normal or when the language yields no
 * letter rules.
 */
#include "localisation/CaseFormat.h"

#include <string>

#include "engine/system/LetterCase.h"

namespace MultiLanguage {

std::optional<CaseFormat> CaseFormatFromName(std::string_view name) {
    if (name == "Normal") return CaseFormat::Normal;
    if (name == "UpperCase") return CaseFormat::UpperCase;
    if (name == "LowerCare") return CaseFormat::LowerCare;
    return std::nullopt;
}

std::string ApplyCaseFormat(CaseFormat format, std::string_view text, std::string_view language) {
    if (format == CaseFormat::Normal) return std::string(text);
    const auto letters = engine::platform::LetterCase::For(language);
    if (!letters) return std::string(text);
    const auto recased = [&](std::string_view part) {
        return format == CaseFormat::UpperCase ? letters->Upper(part) : letters->Lower(part);
    };

    std::string out;
    size_t done = 0;
    while (done < text.size()) {
        const size_t open = text.find('<', done);
        // A missing '<' passes its npos on to close, so one test ends the loop for both no tag and
        // an unclosed one: "a <b" is recased whole.
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        if (close == std::string_view::npos) {
            out += recased(text.substr(done));
            break;
        }
        // In "Hi <b>you" the first pass recases "Hi ", copies "<b>" and resumes at index 6.
        out += recased(text.substr(done, open - done));
        out += text.substr(open, close + 1 - open);
        done = close + 1;
    }
    return out;
}

} // namespace MultiLanguage
