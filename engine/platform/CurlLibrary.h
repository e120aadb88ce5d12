#pragma once

#include <curl/curl.h>

namespace engine::platform {

// libcurl, opened at the first request (see RuntimeLibrary): with its TLS and protocol
// libraries it would lie on the way to every start, and only --games net needs it. The table
// is filled once, curl's global set-up done with it, and never changes.
class CurlLibrary {
public:
    struct Table {
        decltype(&::curl_easy_init) EasyInit = nullptr;
        decltype(&::curl_easy_cleanup) EasyCleanup = nullptr;
        decltype(&::curl_easy_setopt) EasySetopt = nullptr;
        decltype(&::curl_easy_perform) EasyPerform = nullptr;
        decltype(&::curl_easy_getinfo) EasyGetinfo = nullptr;
        decltype(&::curl_slist_append) SlistAppend = nullptr;
        decltype(&::curl_slist_free_all) SlistFreeAll = nullptr;
    };
    // The functions, or null (logged once) when libcurl cannot be opened.
    static const Table* Functions();
};

} // namespace engine::platform
