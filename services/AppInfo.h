#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/LeaderBoardsInPlatform.h"

namespace UITemplate {

// The app's identity, coin amounts and leaderboard table, authored in assets/AppInfo.json, and
// every outward link computed from it. The defaults are the template's placeholders.
class AppInfo {
public:
    std::string ShortAppName = "[YOUR_APP_NAME]";
    std::string BundleId = "[YOUR_BUNDLE_ID]";
    std::string PlayStorePublisherName = "[YOUR_GOOGLEPLAY_PUBLISHER_NAME]";
    std::string AppStoreId = "[YOUR_APPSTORE_ID]";
    // A complete link, an itms-apps publisher page: "itms-apps://host/artist/[publisher-name]/[publisher-id]".
    std::string AppStoreHomepage = "[YOUR_APPSTORE_PUBLISHER_LINK]";
    std::string SupportEmail = "[YOUR_SUPPORT_EMAIL]";
    // A complete link.
    std::string PrivacyPolicy = "[YOUR_PRIVACY_POLICY_LINK]";
    std::string FacebookId = "[YOUR_FACEBOOK_PAGE_ID]";
    std::string TwitterName = "[YOUR_TWITTER_PAGE_NAME]";
    std::int32_t RewardedVideoAmount = 15;
    std::int32_t NumCoinForHint = 15;
    std::int32_t NumCoinForSkipGame = 30;
    std::vector<LeaderBoardsInPlatform> LeaderBoards;

    // Host names of the computed links.
    std::string PlayStoreWebHost = "play.google.com";
    std::string AppStoreHost = "itunes.apple.com";
    std::string AppStoreWebHost = "apps.apple.com";
    std::string FacebookWebHost = "www.facebook.com";
    std::string TwitterWebHost = "twitter.com";

    // The fields are inserted as they are, without escaping.
    std::string AppName() const { return "Kelvaro Mind: " + ShortAppName; }
    std::string PlayStoreLink() const { return "market://details?id=" + BundleId; }
    std::string PlayStoreShareLink() const { return "https://" + PlayStoreWebHost + "/store/apps/details?id=" + BundleId; }
    std::string PlayStoreHomepage() const { return "https://" + PlayStoreWebHost + "/store/apps/dev?id=" + PlayStorePublisherName; }
    std::string AppStoreLink() const { return "itms-apps://" + AppStoreHost + "/app/id" + AppStoreId; }
    std::string AppStoreShareLink() const { return "https://" + AppStoreWebHost + "/app/id" + AppStoreId; }
    std::string FacebookLink() const { return "https://" + FacebookWebHost + "/" + FacebookId; }
    std::string TwitterLink() const { return "https://" + TwitterWebHost + "/" + TwitterName; }

    // The first table entry of the platform, else the table's first entry; null for an empty table.
    const LeaderBoardsInPlatform* GetLeaderBoardsByPlatform(UITemplate::Platform platform) const;
    // The id of the first board named exactly so, else of the entry's first board; empty when
    // there is no board at all.
    std::string GetLeaderBoardIdByName(UITemplate::Platform platform, std::string_view leaderBoardName) const;
    static std::string GetLeaderBoardIdByName(const LeaderBoardsInPlatform& leaderBoardsInPlatform,
                                              std::string_view leaderBoardName);

    // The asset from its JSON text. A member that is missing keeps its default; one that is
    // malformed is logged and keeps its default too; text that is no JSON object gives the defaults.
    static AppInfo FromJson(std::string_view text);
};

} // namespace UITemplate
