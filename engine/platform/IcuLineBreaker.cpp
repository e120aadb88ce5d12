/*
 * Asks ICU where a line of text may break and marks those places, one byte per code point. The
 * text is turned into UTF-16 with a list of unit offsets, ICU walks its boundaries, and each
 * boundary is matched back to the code point that starts there. A false result means no answer,
 * and the caller's vector is then untouched.
 */
#include "engine/platform/IcuLineBreaker.h"

#ifndef __EMSCRIPTEN__
#include "engine/system/IcuLibrary.h"
#endif

namespace engine::platform {

#ifdef __EMSCRIPTEN__

// The browser build has no ICU: the table breaks its lines.
bool IcuLineBreaker::Find(std::u32string_view, const std::string&, std::vector<uint8_t>&) { return false; }

void IcuLineBreaker::StartLoading() {}

#else

namespace {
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
        // Code points past U+FFFF take two units: U+1F600 becomes D83D DE00, so the next offset is
        // two further on.
        if (c >= 0x10000 && c <= 0x10FFFF) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(c <= 0xFFFF ? static_cast<char16_t>(c) : u'\uFFFD');
        }
    }
}
} // namespace

void IcuLineBreaker::StartLoading() { IcuLibrary::StartLoading(); }

bool IcuLineBreaker::Find(std::u32string_view ink, const std::string& language, std::vector<uint8_t>& mayStart) {
    const IcuLibrary::Table* icu = IcuLibrary::Functions();
    if (!icu) return false;
    std::u16string units;
    std::vector<int32_t> offsets;
    units.reserve(ink.size());
    offsets.reserve(ink.size());
    ToUtf16(ink, units, offsets);
    UErrorCode status = U_ZERO_ERROR;
    // ICU reads the units in place, so they must outlive the iterator.
    UBreakIterator* breaks = icu->OpenBreaks(UBRK_LINE, LocaleOf(language).c_str(), reinterpret_cast<const UChar*>(units.data()),
                                             static_cast<int32_t>(units.size()), &status);
    if (U_FAILURE(status) || !breaks) {
        if (breaks) icu->CloseBreaks(breaks);
        return false;
    }
    mayStart.assign(ink.size(), 0);
    size_t at = 0;
    // Both lists ascend, so one pass matches them. For "a b" the boundaries are 2 and 3: 2 marks
    // the 'b', while 3 is the end of the text and marks nothing.
    for (int32_t offset = icu->NextBreak(breaks); offset != UBRK_DONE; offset = icu->NextBreak(breaks)) {
        while (at < offsets.size() && offsets[at] < offset) ++at;
        if (at < offsets.size() && offsets[at] == offset) mayStart[at] = 1;
    }
    icu->CloseBreaks(breaks);
    return true;
}

#endif

} // namespace engine::platform
