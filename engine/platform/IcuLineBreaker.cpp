#include "engine/platform/IcuLineBreaker.h"

#ifdef __EMSCRIPTEN__

// The browser build has no ICU: the breaker declines there and LineBreaks' own table serves.
namespace engine::platform {
bool IcuLineBreaker::Available() { return false; }
bool IcuLineBreaker::Find(std::u32string_view, const std::string&, std::vector<uint8_t>&) { return false; }
} // namespace engine::platform

#else

#include <unicode/ubrk.h>
#include <unicode/uvernum.h>

#include "engine/core/Log.h"
#include "engine/platform/RuntimeLibrary.h"

// ICU's exported names carry its version ("ubrk_open_72"); its headers map the plain names.
#define TORSIGRID_ICU_BREAK_NAME_TEXT(name) #name
#define TORSIGRID_ICU_BREAK_NAME(name) TORSIGRID_ICU_BREAK_NAME_TEXT(name)

namespace engine::platform {

namespace {
struct Table {
    decltype(&::ubrk_open) Open = nullptr;
    decltype(&::ubrk_next) Next = nullptr;
    decltype(&::ubrk_close) Close = nullptr;
};
Table functions;

bool Resolve(RuntimeLibrary& library) {
    return library.Find(TORSIGRID_ICU_BREAK_NAME(ubrk_open), functions.Open) &&
           library.Find(TORSIGRID_ICU_BREAK_NAME(ubrk_next), functions.Next) &&
           library.Find(TORSIGRID_ICU_BREAK_NAME(ubrk_close), functions.Close);
}

// Japanese lines break between phrases (ICU's "lw=phrase"), not between any two kana.
std::string LocaleOf(const std::string& language) {
    if (language.rfind("ja", 0) == 0) return "ja@lw=phrase";
    std::string locale = language;
    for (char& c : locale) {
        if (c == '-') c = '_';
    }
    return locale;
}

// UTF-16 for ICU, with the UTF-16 offset at which each code point begins.
void ToUtf16(std::u32string_view ink, std::u16string& units, std::vector<int32_t>& offsets) {
    for (const char32_t c : ink) {
        offsets.push_back(static_cast<int32_t>(units.size()));
        if (c >= 0x10000 && c <= 0x10FFFF) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(c <= 0xFFFF ? static_cast<char16_t>(c) : u'\uFFFD');
        }
    }
}
} // namespace

bool IcuLineBreaker::Available() {
    static RuntimeLibrary library("libicuuc.so." U_ICU_VERSION_SHORT, Resolve);
    static const bool available = [] {
        if (library.Available()) return true;
        Log::Write("Lines break by the built-in table: " + library.Error());
        return false;
    }();
    return available;
}

bool IcuLineBreaker::Find(std::u32string_view ink, const std::string& language, std::vector<uint8_t>& mayStart) {
    if (!Available()) return false;
    std::u16string units;
    std::vector<int32_t> offsets;
    units.reserve(ink.size());
    offsets.reserve(ink.size());
    ToUtf16(ink, units, offsets);
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator* breaks = functions.Open(UBRK_LINE, LocaleOf(language).c_str(), reinterpret_cast<const UChar*>(units.data()),
                                            static_cast<int32_t>(units.size()), &status);
    if (U_FAILURE(status) || !breaks) {
        if (breaks) functions.Close(breaks);
        return false;
    }
    mayStart.assign(ink.size(), 0);
    size_t at = 0;
    for (int32_t offset = functions.Next(breaks); offset != UBRK_DONE; offset = functions.Next(breaks)) {
        while (at < offsets.size() && offsets[at] < offset) ++at;
        if (at < offsets.size() && offsets[at] == offset) mayStart[at] = 1;
    }
    functions.Close(breaks);
    return true;
}

} // namespace engine::platform

#endif
