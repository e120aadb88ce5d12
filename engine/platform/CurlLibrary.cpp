/*
 * Fills one shared table of curl functions through Resolve and hands it out from Functions, which
 * keeps the outcome of its first call, so a failed opening is not tried again.
 */
#include "engine/platform/CurlLibrary.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/system/RuntimeLibrary.h"

namespace engine::platform {

namespace {

CurlLibrary::Table functions;
decltype(&::curl_global_init) globalInit = nullptr;

// A single name not found makes the whole result false, even though earlier entries may be filled
// by then.
bool Resolve(RuntimeLibrary& library) {
    return library.Find("curl_global_init", globalInit) && library.Find("curl_easy_init", functions.EasyInit) &&
           library.Find("curl_easy_cleanup", functions.EasyCleanup) &&
           library.Find("curl_easy_setopt", functions.EasySetopt) &&
           library.Find("curl_easy_perform", functions.EasyPerform) &&
           library.Find("curl_easy_getinfo", functions.EasyGetinfo) &&
           library.Find("curl_slist_append", functions.SlistAppend) &&
           library.Find("curl_slist_free_all", functions.SlistFreeAll);
}

RuntimeLibrary& Library() {
    static RuntimeLibrary library("libcurl.so.4", Resolve);
    return library;
}

} // namespace

const CurlLibrary::Table* CurlLibrary::Functions() {
    static std::once_flag once;
    static bool usable = false;
    std::call_once(once, [] {
        // The order matters: globalInit is null until Resolve has found it.
        usable = Library().Available() && globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!usable) Log::Write("Games service: libcurl is not available (" + Library().Error() + ")");
    });
    return usable ? &functions : nullptr;
}

} // namespace engine::platform
