#pragma once

#include <optional>
#include <string>

#include "services/AppInfo.h"

namespace UITemplate {

// Static access to the app's identity and its links.
class Utilities {
public:
    // The "AppInfo" resource, loaded on first use and kept for the run; the defaults when it is
    // missing or unreadable.
    static const AppInfo& GetAppInfo();

    // The app's page in the platform's store; nothing on other platforms.
    static void OpenStore();
    // The publisher's page in the platform's store; nothing on other platforms.
    static void ShowMoreGames();
    static void OpenFacebookPage();
    static void OpenTwitterPage();
    static void OpenPrivacyPolicy();
    // A support mail: subject and body escaped, the address as it is stored.
    static void ContactUs(const std::string& mailSubject, const std::string& mailBody);
    // The text made safe inside a link: a space becomes %20, bytes outside printable ASCII and
    // the characters that mean something in a link become % and two lower-case hex digits.
    static std::string EscapeURL(const std::string& url);
    // AppName [version] Support.
    static std::string SupportSubject();

    // Forgets the loaded asset, so the next use loads it again.
    static void ResetProcessState();

private:
    static inline std::optional<AppInfo> _appInfo;
};

} // namespace UITemplate
