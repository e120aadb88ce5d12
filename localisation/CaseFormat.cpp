#include "localisation/CaseFormat.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace MultiLanguage {

namespace {

std::string Recased(CaseFormat format, std::string_view text, const icu::Locale& locale) {
    icu::UnicodeString letters = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (format == CaseFormat::UpperCase) {
        letters.toUpper(locale);
    } else {
        letters.toLower(locale);
    }
    std::string out;
    letters.toUTF8String(out);
    return out;
}

} // namespace

std::optional<CaseFormat> CaseFormatFromName(std::string_view name) {
    if (name == "Normal") return CaseFormat::Normal;
    if (name == "UpperCase") return CaseFormat::UpperCase;
    if (name == "LowerCare") return CaseFormat::LowerCare;
    return std::nullopt;
}

std::string ApplyCaseFormat(CaseFormat format, std::string_view text, std::string_view language) {
    if (format == CaseFormat::Normal) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(language.data(), static_cast<int32_t>(language.size())), status);
    if (U_FAILURE(status)) locale = icu::Locale::getRoot();

    std::string out;
    size_t done = 0;
    while (done < text.size()) {
        const size_t open = text.find('<', done);
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        if (close == std::string_view::npos) {
            out += Recased(format, text.substr(done), locale);
            break;
        }
        out += Recased(format, text.substr(done, open - done), locale);
        out += text.substr(open, close + 1 - open);
        done = close + 1;
    }
    return out;
}

} // namespace MultiLanguage
