// The browser build has no ICU: LetterCase maps letters through the browser there.
#ifndef __EMSCRIPTEN__

#include "engine/system/IcuLibrary.h"

#include <unicode/uvernum.h>

#include "engine/core/Log.h"
#include "engine/system/RuntimeLibrary.h"

// ICU's exported names carry its version ("u_strToUpper_72"); its headers map the plain names.
#define TORSIGRID_ICU_NAME_TEXT(name) #name
// The extra step expands the name to its versioned form before # quotes it; with # applied
// directly, the text would be the plain name.
#define TORSIGRID_ICU_NAME(name) TORSIGRID_ICU_NAME_TEXT(name)

namespace engine::platform {

namespace {
IcuLibrary::Table functions;

// Stops at the first missing function, leaving the later entries as they were; Functions hands the
// table out only when every lookup succeeded.
bool Resolve(RuntimeLibrary& library) {
    return library.Find(TORSIGRID_ICU_NAME(u_strFromUTF8WithSub), functions.FromUtf8) &&
           library.Find(TORSIGRID_ICU_NAME(u_strToUTF8WithSub), functions.ToUtf8) &&
           library.Find(TORSIGRID_ICU_NAME(u_strToUpper), functions.ToUpper) &&
           library.Find(TORSIGRID_ICU_NAME(u_strToLower), functions.ToLower) &&
           library.Find(TORSIGRID_ICU_NAME(uloc_forLanguageTag), functions.ForLanguageTag) &&
           library.Find(TORSIGRID_ICU_NAME(ubrk_open), functions.OpenBreaks) &&
           library.Find(TORSIGRID_ICU_NAME(ubrk_next), functions.NextBreak) &&
           library.Find(TORSIGRID_ICU_NAME(ubrk_close), functions.CloseBreaks);
}

// The literals join, so version text "72" gives "libicuuc.so.72".
constexpr const char* IcuFile = "libicuuc.so." U_ICU_VERSION_SHORT;

RuntimeLibrary& Library() {
    static RuntimeLibrary library(IcuFile, Resolve);
    return library;
}
} // namespace

// Passes the default file's own name, so an early load and one made on demand open the same
// library.
void IcuLibrary::StartLoading() { Library().StartLoading(IcuFile); }

const IcuLibrary::Table* IcuLibrary::Functions() {
    // The static is initialised once, even with several threads calling, so a failure is logged
    // once and remembered.
    static const bool available = [] {
        if (Library().Available()) return true;
        Log::Write("Letter case is left as written and lines break by the built-in table: " + Library().Error());
        return false;
    }();
    return available ? &functions : nullptr;
}

} // namespace engine::platform

#endif
