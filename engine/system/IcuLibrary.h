#pragma once

#include <unicode/ubrk.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

namespace engine::platform {

// ICU's case mapping and line breaking, opened at run time (see RuntimeLibrary): linked, ICU and
// its data library were mapped and relocated on every start before anything could overlap them. Only ICU's types come from its headers; its
// functions are reached through the table. Once opened it stays for the process.
class IcuLibrary {
public:
    struct Table {
        decltype(&::u_strFromUTF8WithSub) FromUtf8 = nullptr;
        decltype(&::u_strToUTF8WithSub) ToUtf8 = nullptr;
        decltype(&::u_strToUpper) ToUpper = nullptr;
        decltype(&::u_strToLower) ToLower = nullptr;
        decltype(&::uloc_forLanguageTag) ForLanguageTag = nullptr;
        decltype(&::ubrk_open) OpenBreaks = nullptr;
        decltype(&::ubrk_next) NextBreak = nullptr;
        decltype(&::ubrk_close) CloseBreaks = nullptr;
    };

    // Begins opening the library on a thread, so that the first text need not wait for it.
    static void StartLoading();

    // The functions, opening the library on the first call; null, after one log line, when the
    // library or one of its functions is missing.
    static const Table* Functions();
};

} // namespace engine::platform
