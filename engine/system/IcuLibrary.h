#pragma once

#include <unicode/uloc.h>
#include <unicode/ustring.h>

namespace engine::platform {

// ICU's case mapping, opened at run time (see RuntimeLibrary) when a text first
// needs its letters changed: linked, ICU and its data library were mapped and relocated on every
// start, though the first screen changes no letters. Only ICU's types come from its headers; its
// functions are reached through the table. Once opened it stays for the process.
class IcuLibrary {
public:
    struct Table {
        decltype(&::u_strFromUTF8WithSub) FromUtf8 = nullptr;
        decltype(&::u_strToUTF8WithSub) ToUtf8 = nullptr;
        decltype(&::u_strToUpper) ToUpper = nullptr;
        decltype(&::u_strToLower) ToLower = nullptr;
        decltype(&::uloc_forLanguageTag) ForLanguageTag = nullptr;
    };

    // The functions, opening the library on the first call; null, after one log line, when the
    // library or one of its functions is missing.
    static const Table* Functions();
};

} // namespace engine::platform
