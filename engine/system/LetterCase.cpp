#include "engine/system/LetterCase.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/ui/Utf8.h"
#else
#include "engine/system/IcuLibrary.h"
#endif

namespace engine::platform {

std::string LetterCase::Upper(std::string_view text) const { return Changed(text, true); }

std::string LetterCase::Lower(std::string_view text) const { return Changed(text, false); }

#ifdef __EMSCRIPTEN__

namespace {
// Writes the changed text into out when it fits and gives the bytes it needs, with the final zero.
// A tag the browser refuses falls back to the mapping common to all languages.
EM_JS(int, ChangeLetterCase, (const char* text, const char* locale, int upper, char* out, int capacity), {
    const source = UTF8ToString(text);
    const tag = UTF8ToString(locale);
    let changed;
    try {
        changed = upper ? source.toLocaleUpperCase(tag || undefined) : source.toLocaleLowerCase(tag || undefined);
    } catch (e) {
        changed = upper ? source.toUpperCase() : source.toLowerCase();
    }
    const needed = lengthBytesUTF8(changed) + 1;
    if (needed <= capacity) stringToUTF8(changed, out, capacity);
    return needed;
});
} // namespace

std::optional<LetterCase> LetterCase::For(std::string_view language) { return LetterCase(std::string(language)); }

std::string LetterCase::Changed(std::string_view text, bool upper) const {
    if (text.empty()) return {};
    // The page's own UTF-8 reader garbles a broken byte and what follows it.
    const std::string source = Utf8::WellFormed(text);
    std::string out(source.size() + 8, '\0');
    int needed = ChangeLetterCase(source.c_str(), _locale.c_str(), upper, out.data(), static_cast<int>(out.size()));
    if (needed > static_cast<int>(out.size())) {
        out.assign(static_cast<size_t>(needed), '\0');
        needed = ChangeLetterCase(source.c_str(), _locale.c_str(), upper, out.data(), needed);
    }
    out.resize(static_cast<size_t>(needed - 1));
    return out;
}

#else

namespace {

// Runs an ICU call that writes into a buffer, growing the buffer once if the first guess was short.
template <typename Unit, typename Call>
std::basic_string<Unit> Written(size_t guess, const Call& call) {
    std::basic_string<Unit> out(guess, Unit{});
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = call(out.data(), static_cast<int32_t>(out.size()), status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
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
    return parsed == static_cast<int32_t>(tag.size()) ? locale : std::string();
}

} // namespace

std::optional<LetterCase> LetterCase::For(std::string_view language) {
    const IcuLibrary::Table* icu = IcuLibrary::Functions();
    if (!icu) return std::nullopt;
    return LetterCase(LocaleOf(*icu, language));
}

std::string LetterCase::Changed(std::string_view text, bool upper) const {
    if (text.empty()) return {};
    const IcuLibrary::Table& icu = *IcuLibrary::Functions();
    // Ill-formed UTF-8 and lone surrogates become U+FFFD rather than failing the whole text.
    constexpr UChar32 Replacement = 0xFFFD;
    const std::u16string letters = Written<UChar>(text.size(), [&](UChar* out, int32_t capacity, UErrorCode& status) {
        int32_t length = 0;
        icu.FromUtf8(out, capacity, &length, text.data(), static_cast<int32_t>(text.size()), Replacement, nullptr, &status);
        return length;
    });
    const auto change = upper ? icu.ToUpper : icu.ToLower;
    const std::u16string changed = Written<UChar>(letters.size() + 8, [&](UChar* out, int32_t capacity, UErrorCode& status) {
        return change(out, capacity, letters.data(), static_cast<int32_t>(letters.size()), _locale.c_str(), &status);
    });
    return Written<char>(text.size() + 8, [&](char* out, int32_t capacity, UErrorCode& status) {
        int32_t length = 0;
        icu.ToUtf8(out, capacity, &length, changed.data(), static_cast<int32_t>(changed.size()), Replacement, nullptr, &status);
        return length;
    });
}

#endif

} // namespace engine::platform
