/*
 * Holds the static device settings that the rest of the program reads, and passes links and screen
 * captures to callbacks installed from outside. Opened links and share requests also pile up in
 * lists until a Take call hands them over and empties them. Without a callback a link is only
 * recorded, and a capture answers false.
 */
#include "engine/core/Device.h"

#include <algorithm>
#include <array>

namespace engine {

bool Device::IsSystemLanguageName(std::string_view name) {
    static constexpr std::array<std::string_view, 44> Names = {
        "Afrikaans", "Arabic",     "Basque",        "Belarusian",        "Bulgarian",          "Catalan",
        "Chinese",   "Czech",      "Danish",        "Dutch",             "English",            "Estonian",
        "Faroese",   "Finnish",    "French",        "German",            "Greek",              "Hebrew",
        "Hungarian", "Icelandic",  "Indonesian",    "Italian",           "Japanese",           "Korean",
        "Latvian",   "Lithuanian", "Norwegian",     "Polish",            "Portuguese",         "Romanian",
        "Russian",   "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",            "Swedish",
        "Thai",      "Turkish",    "Ukrainian",     "Vietnamese",        "ChineseSimplified",  "ChineseTraditional",
        "Hindi",     "Unknown",
    };
    // The match is exact, case included: "ChineseSimplified" is found, "chinese" is not.
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

void Device::SetScreenSize(int width, int height) {
    // Zero or negative sizes become 1, so (0, 1920) is stored as 1 by 1920 and a ratio of the two
    // never divides by zero.
    _screenWidth = width > 0 ? width : 1;
    _screenHeight = height > 0 ? height : 1;
}

void Device::OpenUrl(const std::string& url) {
    _openedUrls.push_back(url);
    if (_urlOpener) _urlOpener(url);
}

std::vector<std::string> Device::TakeOpenedUrls() {
    std::vector<std::string> urls;
    urls.swap(_openedUrls);
    return urls;
}

std::vector<Device::ShareRequest> Device::TakeShares() {
    std::vector<ShareRequest> shares;
    shares.swap(_shares);
    return shares;
}

bool Device::CaptureScreen(const std::string& path) { return _capturer && _capturer(path); }

void Device::Reset() {
    // These values repeat the member initialisers in the header; change both together, or a reset
    // differs from a fresh process.
    _platform = RuntimePlatform::Android;
    _systemLanguage = "English";
    _appVersion = "1.0";
    _screenWidth = 1080;
    _screenHeight = 1920;
    _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    _urlOpener = nullptr;
    _openedUrls.clear();
    _shares.clear();
    _capturer = nullptr;
}

const char* PlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android: return "android";
    case RuntimePlatform::IPhonePlayer: return "ios";
    case RuntimePlatform::Other: return "other";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return "other";
}

} // namespace engine
