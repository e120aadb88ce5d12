/*
 * Changes the letter case of UTF-8 text through ICU and leaves markup tags as they are.
 * ApplyCaseFormat cuts the text at the tags and passes the stretches between them to Recased,
 * which converts to UTF-16, maps the case and converts back. These steps share Written, which owns
 * the buffer and the retry. When ICU is not available the text comes back unchanged.
 */
#include "localisation/CaseFormat.h"

#include <string>

#include "localisation/IcuLibrary.h"

namespace MultiLanguage {

namespace {

// Runs an ICU call that writes into a buffer, growing the buffer once if the first guess was short.
template <typename Unit, typename Call>
std::basic_string<Unit> Written(size_t guess, const Call& call) {
    std::basic_string<Unit> out(guess, Unit{});
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = call(out.data(), static_cast<int32_t>(out.size()), status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        // On overflow ICU reports the length it needs, so the second call fits exactly: ten "ß" in
        // upper case start with 10 + 8 = 18 units, overflow, and are written again into 20. A
        // missing terminator is only a warning to ICU, not a failure.
        out.assign(static_cast<size_t>(length), Unit{});
        status = U_ZERO_ERROR;
        length = call(out.data(), length, status);
    }
    out.resize(U_FAILURE(status) ? 0 : static_cast<size_t>(length));
    return out;
}

// The locale ICU's case rules go by; the root locale for a tag that does not parse whole.
std::string LocaleOf(const IcuLibrary::Table& icu, std::string_view language) {
    const std::string tag(language);
    int32_t parsed = 0;
    std::string locale = Written<char>(ULOC_FULLNAME_CAPACITY, [&](char* out, int32_t capacity, UErrorCode& status) {
        return icu.ForLanguageTag(tag.c_str(), out, capacity, &parsed, &status);
    });
    // "zh-tw" is parsed to its full length of 5 and gives "zh_TW"; a smaller count means ICU
    // stopped inside the tag.
    return parsed == static_cast<int32_t>(tag.size()) ? locale : std::string();
}

std::string Recased(const IcuLibrary::Table& icu, CaseFormat format, std::string_view text, const std::string& locale) {
    if (text.empty()) return {};
    // Ill-formed UTF-8 and lone surrogates become U+FFFD rather than failing the whole text.
    constexpr UChar32 Replacement = 0xFFFD;
    // UTF-16 never takes more units than UTF-8 takes bytes, so this first guess is long enough.
    const std::u16string letters = Written<UChar>(text.size(), [&](UChar* out, int32_t capacity, UErrorCode& status) {
        int32_t length = 0;
        icu.FromUtf8(out, capacity, &length, text.data(), static_cast<int32_t>(text.size()), Replacement, nullptr, &status);
        return length;
    });
    const auto change = format == CaseFormat::UpperCase ? icu.ToUpper : icu.ToLower;
    const std::u16string changed = Written<UChar>(letters.size() + 8, [&](UChar* out, int32_t capacity, UErrorCode& status) {
        return change(out, capacity, letters.data(), static_cast<int32_t>(letters.size()), locale.c_str(), &status);
    });
    return Written<char>(text.size() + 8, [&](char* out, int32_t capacity, UErrorCode& status) {
        int32_t length = 0;
        icu.ToUtf8(out, capacity, &length, changed.data(), static_cast<int32_t>(changed.size()), Replacement, nullptr, &status);
        return length;
    });
}

} // namespace

std::optional<CaseFormat> CaseFormatFromName(std::string_view name) {
    if (name == "Normal") return CaseFormat::Normal;
    if (name == "UpperCase") return CaseFormat::UpperCase;
    if (name == "LowerCare") return CaseFormat::LowerCare;
    return std::nullopt;
}

std::string ApplyCaseFormat(CaseFormat format, std::string_view text, std::string_view language) {
    // Decided before Functions() is called, so text that keeps its case does not open the library.
    if (format == CaseFormat::Normal) return std::string(text);
    const IcuLibrary::Table* icu = IcuLibrary::Functions();
    if (!icu) return std::string(text);
    const std::string locale = LocaleOf(*icu, language);

    std::string out;
    size_t done = 0;
    // "Hi <b>you</b>" in upper case: "Hi " becomes "HI ", "<b>" is copied and done moves to 6;
    // then "you" becomes "YOU", "</b>" is copied and done reaches 13, the end.
    while (done < text.size()) {
        const size_t open = text.find('<', done);
        const size_t close = open == std::string_view::npos ? open : text.find('>', open);
        // A '<' with no '>' after it is not a tag: the whole rest is recased as plain text.
        if (close == std::string_view::npos) {
            out += Recased(*icu, format, text.substr(done), locale);
            break;
        }
        out += Recased(*icu, format, text.substr(done, open - done), locale);
        out += text.substr(open, close + 1 - open);
        done = close + 1;
    }
    return out;
}

} // namespace MultiLanguage
