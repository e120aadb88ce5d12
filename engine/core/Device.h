#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, Other };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// What the phone would tell the game about itself. On the desktop every answer is a setting,
// so tests and the driver can play any device.
class Device {
public:
    static RuntimePlatform Platform() { return _platform; }
    static void SetPlatform(RuntimePlatform platform) { _platform = platform; }

    // The system language by its English name without spaces ("English", "ChineseSimplified").
    static const std::string& SystemLanguage() { return _systemLanguage; }
    static void SetSystemLanguage(std::string name) { _systemLanguage = std::move(name); }
    // Whether a phone can report name as its system language ("Unknown" included).
    static bool IsSystemLanguageName(std::string_view name);

    static const std::string& AppVersion() { return _appVersion; }
    static void SetAppVersion(std::string version) { _appVersion = std::move(version); }

    static int ScreenWidth() { return _screenWidth; }
    static int ScreenHeight() { return _screenHeight; }
    static void SetScreenSize(int width, int height);

    static NetworkReachability InternetReachability() { return _reachability; }
    static void SetInternetReachability(NetworkReachability value) { _reachability = value; }

    // Hands a link to the operating system. The backend installs the real opener.
    static void OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener) { _urlOpener = std::move(opener); }
    // Links opened since the last call, for the driver.
    static std::vector<std::string> TakeOpenedUrls();

    // The share sheet: a text and one attached file. On the desktop it only records the request.
    struct ShareRequest {
        std::string Text;
        std::string FilePath;
    };
    static void Share(ShareRequest request) { _shares.push_back(std::move(request)); }
    static std::vector<ShareRequest> TakeShares();

    // Captures the frame being drawn into a PNG file; the backend installs the capturer.
    static bool CaptureScreen(const std::string& path);
    static void SetScreenCapturer(std::function<bool(const std::string&)> capturer) { _capturer = std::move(capturer); }

    static void Reset();

private:
    static inline RuntimePlatform _platform = RuntimePlatform::Android;
    static inline std::string _systemLanguage = "English";
    static inline std::string _appVersion = "1.0";
    static inline int _screenWidth = 1080;
    static inline int _screenHeight = 1920;
    static inline NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    static inline std::function<void(const std::string&)> _urlOpener;
    static inline std::vector<std::string> _openedUrls;
    static inline std::vector<ShareRequest> _shares;
    static inline std::function<bool(const std::string&)> _capturer;
};

const char* PlatformName(RuntimePlatform platform);

} // namespace engine
