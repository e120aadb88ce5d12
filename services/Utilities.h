#pragma once

#include <optional>

#include "services/AppInfo.h"

namespace UITemplate {

// Static access to the app's identity and its links.
class Utilities {
public:
    // The "AppInfo" resource, loaded on first use and kept for the run; the defaults when it is
    // missing or unreadable.
    static const AppInfo& GetAppInfo();

    // The publisher's page in the platform's store; nothing on other platforms.
    static void ShowMoreGames();

    // Forgets the loaded asset, so the next use loads it again.
    static void ResetForTests();

private:
    static inline std::optional<AppInfo> _appInfo;
};

} // namespace UITemplate
