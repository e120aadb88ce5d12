/*
 * Tests how app details are read from JSON and turned into store and social links. Two
 * parameterised suites hold the tables: one calls each link method on a default and on a filled
 * AppInfo, the other feeds one malformed input at a time and expects a single log line with the
 * default kept. The last fixture goes through Utilities::GetAppInfo, which loads the asset from
 * the resource roots and keeps the result. Since the log and the roots are global, the fixtures
 * clear or restore them around each test.
 */
#include "services/AppInfo.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "services/Utilities.h"

namespace UITemplate {
namespace {

class AppInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        // Tests compare the complete list of new log lines, so leftovers from an earlier test
        // would make them fail.
        engine::Log::Clear();
    }
    void TearDown() override { engine::Log::SetEchoToStderr(true); }
};

// One row per link method. std::function accepts a pointer to a const member function and calls it
// on the AppInfo passed in; the two texts are the results for an untouched AppInfo and for one
// with the values in the test.
struct LinkCase {
    const char* Name;
    std::function<std::string(const AppInfo&)> Link;
    const char* WithDefaults;
    const char* WithValues;
};

// AppInfoTest supplies the log handling and the base test class, WithParamInterface only the
// parameter.
class AppInfoLinkTest : public AppInfoTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(AppInfoLinkTest, InsertsTheFieldsUnescaped) {
    // Each field gets a different value, so a link built from the wrong host or id cannot match by
    // chance. The publisher name holds a space to show that it reaches the link unescaped.
    AppInfo values = AppInfo::FromJson(R"({"ShortAppName": "Grid", "BundleId": "com.example.grid",
        "PlayStorePublisherName": "Example Studio", "AppStoreId": "123", "FacebookId": "grid.page",
        "TwitterName": "grid_app", "PlayStoreWebHost": "play.example", "AppStoreHost": "apps.example",
        "AppStoreWebHost": "web.apps.example", "FacebookWebHost": "fb.example", "TwitterWebHost": "tw.example"})");
    EXPECT_EQ(GetParam().Link(AppInfo{}), GetParam().WithDefaults);
    EXPECT_EQ(GetParam().Link(values), GetParam().WithValues);
}

// The lambda at the end turns the Name of a row into part of the test name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Links, AppInfoLinkTest,
    ::testing::Values(
        LinkCase{"AppName", &AppInfo::AppName, "Kelvaro Mind: [YOUR_APP_NAME]", "Kelvaro Mind: Grid"},
        LinkCase{"PlayStoreLink", &AppInfo::PlayStoreLink, "market://details?id=[YOUR_BUNDLE_ID]",
                 "market://details?id=com.example.grid"},
        LinkCase{"PlayStoreShareLink", &AppInfo::PlayStoreShareLink,
                 "https://play.google.com/store/apps/details?id=[YOUR_BUNDLE_ID]",
                 "https://play.example/store/apps/details?id=com.example.grid"},
        LinkCase{"PlayStoreHomepage", &AppInfo::PlayStoreHomepage,
                 "https://play.google.com/store/apps/dev?id=[YOUR_GOOGLEPLAY_PUBLISHER_NAME]",
                 "https://play.example/store/apps/dev?id=Example Studio"},
        LinkCase{"AppStoreLink", &AppInfo::AppStoreLink, "itms-apps://itunes.apple.com/app/id[YOUR_APPSTORE_ID]",
                 "itms-apps://apps.example/app/id123"},
        LinkCase{"AppStoreShareLink", &AppInfo::AppStoreShareLink, "https://apps.apple.com/app/id[YOUR_APPSTORE_ID]",
                 "https://web.apps.example/app/id123"},
        LinkCase{"FacebookLink", &AppInfo::FacebookLink, "https://www.facebook.com/[YOUR_FACEBOOK_PAGE_ID]",
                 "https://fb.example/grid.page"},
        LinkCase{"TwitterLink", &AppInfo::TwitterLink, "https://twitter.com/[YOUR_TWITTER_PAGE_NAME]",
                 "https://tw.example/grid_app"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(AppInfoTest, AFileThatIsSilentKeepsTheTemplateDefaults) {
    const AppInfo info = AppInfo::FromJson(R"({"ShortAppName": "Grid"})");
    EXPECT_EQ(info.ShortAppName, "Grid");
    EXPECT_EQ(info.BundleId, "[YOUR_BUNDLE_ID]");
    EXPECT_EQ(info.PlayStorePublisherName, "[YOUR_GOOGLEPLAY_PUBLISHER_NAME]");
    EXPECT_EQ(info.AppStoreId, "[YOUR_APPSTORE_ID]");
    EXPECT_EQ(info.AppStoreHomepage, "[YOUR_APPSTORE_PUBLISHER_LINK]");
    EXPECT_EQ(info.SupportEmail, "[YOUR_SUPPORT_EMAIL]");
    EXPECT_EQ(info.PrivacyPolicy, "[YOUR_PRIVACY_POLICY_LINK]");
    EXPECT_EQ(info.FacebookId, "[YOUR_FACEBOOK_PAGE_ID]");
    EXPECT_EQ(info.TwitterName, "[YOUR_TWITTER_PAGE_NAME]");
    EXPECT_EQ(info.RewardedVideoAmount, 15);
    EXPECT_EQ(info.NumCoinForHint, 15);
    EXPECT_EQ(info.NumCoinForSkipGame, 30);
    EXPECT_TRUE(info.LeaderBoards.empty());
    // A missing field is not an error: the default stays and nothing is logged, unlike a field of
    // the wrong type.
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

// Line is the whole log line, compared exactly, so a change to the wording in AppInfo has to be
// made here too.
struct MalformedCase {
    const char* Name;
    const char* Json;
    const char* Line;
};

class AppInfoMalformedTest : public AppInfoTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(AppInfoMalformedTest, LogsOneLineAndKeepsTheDefault) {
    // One body serves all rows: besides the malformed field it checks the others named in the
    // table, so an error in one field must not disturb the rest.
    const AppInfo info = AppInfo::FromJson(GetParam().Json);
    const AppInfo defaults;
    EXPECT_EQ(info.BundleId, defaults.BundleId);
    EXPECT_EQ(info.NumCoinForHint, defaults.NumCoinForHint);
    EXPECT_EQ(info.AppStoreWebHost, defaults.AppStoreWebHost);
    EXPECT_TRUE(info.LeaderBoards.empty());
    // Comparing with a list of one line also rules out a second message for the same input.
    EXPECT_EQ(engine::Log::TakeNew(), std::vector<std::string>{GetParam().Line});
}

// The two range rows sit one step outside a signed 32-bit integer, whose limits are -2147483648
// and 2147483647. Hosts are put into links as they are, so a value holding a path or query would
// change where the link leads, and an empty one would leave no host at all; both are refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, AppInfoMalformedTest,
    ::testing::Values(
        MalformedCase{"NotJson", "{\"BundleId\": ", "AppInfo: not a JSON object; using the defaults"},
        MalformedCase{"NotAnObject", "[1, 2]", "AppInfo: not a JSON object; using the defaults"},
        MalformedCase{"TextIsANumber", R"({"BundleId": 7})", "AppInfo: BundleId is not a text; keeping the default"},
        MalformedCase{"AmountIsAFraction", R"({"NumCoinForHint": 1.5})",
                      "AppInfo: NumCoinForHint is not a whole number; keeping the default"},
        MalformedCase{"AmountTooLarge", R"({"NumCoinForHint": 2147483648})",
                      "AppInfo: NumCoinForHint is out of the 32-bit range; keeping the default"},
        MalformedCase{"AmountTooSmall", R"({"NumCoinForHint": -2147483649})",
                      "AppInfo: NumCoinForHint is out of the 32-bit range; keeping the default"},
        MalformedCase{"HostWithAPath", R"({"AppStoreWebHost": "evil.example/x?"})",
                      "AppInfo: AppStoreWebHost is not a host name; keeping the default"},
        MalformedCase{"EmptyHost", R"({"AppStoreWebHost": ""})",
                      "AppInfo: AppStoreWebHost is not a host name; keeping the default"},
        MalformedCase{"BoardsNotAList", R"({"LeaderBoards": {}})",
                      "AppInfo: LeaderBoards is not a list; keeping the default"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(AppInfoTest, ReadsTheLeaderboardTableLeavingOutMalformedEntries) {
    // Entries count from 0. Entry 1 is dropped for its platform and entry 2 because its board
    // lacks an Id, while entry 3 is kept although it names the same platform as entry 2. The
    // negative amount shows that whole numbers below zero are accepted.
    const AppInfo info = AppInfo::FromJson(R"({"NumCoinForSkipGame": -4, "LeaderBoards": [
        {"Platform": "PlayGames", "LeaderBoards": [{"Name": "Top 10", "Id": "a"}, {"Name": "Easy", "Id": "b"}]},
        {"Platform": "Steam", "LeaderBoards": []},
        {"Platform": "GameCenter", "LeaderBoards": [{"Name": "Top 10"}]},
        {"Platform": "GameCenter", "LeaderBoards": [{"Name": "Top 10", "Id": "c"}]}]})");
    EXPECT_EQ(info.NumCoinForSkipGame, -4);
    EXPECT_EQ(info.LeaderBoards, (std::vector<LeaderBoardsInPlatform>{
                                     {Platform::PlayGames, {{"Top 10", "a"}, {"Easy", "b"}}},
                                     {Platform::GameCenter, {{"Top 10", "c"}}}}));
    EXPECT_EQ(engine::Log::TakeNew(), (std::vector<std::string>{"AppInfo: LeaderBoards entry 1 is malformed; left out",
                                                                "AppInfo: LeaderBoards entry 2 is malformed; left out"}));
}

class UtilitiesAppInfoTest : public AppInfoTest {
protected:
    void SetUp() override {
        AppInfoTest::SetUp();
        // Roots are global, so they are saved here and put back in TearDown for the tests that
        // follow.
        _savedRoots = engine::Resources::Roots();
    }
    void TearDown() override {
        engine::Resources::SetRoots(_savedRoots);
        AppInfoTest::TearDown();
    }
    std::vector<std::filesystem::path> _savedRoots;
};

TEST_F(UtilitiesAppInfoTest, LoadsTheShippedAssetOnce) {
    engine::Resources::SetRoots({std::filesystem::path(TORSIGRID_SOURCE_DIR) / "assets"});
    // Held by reference so that its address can be compared with that of a later call.
    const AppInfo& info = Utilities::GetAppInfo();
    EXPECT_EQ(info.AppName(), "Kelvaro Mind: Torsigrid");
    EXPECT_EQ(info.PlayStoreLink(), "market://details?id=com.torsigrid.game");
    EXPECT_EQ(info.SupportEmail, "support@torsigrid.example");
    // Stops the test here if the count is wrong, because the next line indexes the second
    // platform.
    ASSERT_EQ(info.LeaderBoards.size(), 2u);
    EXPECT_EQ(info.LeaderBoards[1].LeaderBoards.at(0).Name, "Top 10");
    EXPECT_TRUE(engine::Log::TakeNew().empty());
    // The links insert the fields unescaped, so none may hold a space.
    for (const std::string& link : {info.PlayStoreLink(), info.PlayStoreShareLink(), info.PlayStoreHomepage(),
                                    info.AppStoreLink(), info.AppStoreShareLink(), info.AppStoreHomepage,
                                    info.FacebookLink(), info.TwitterLink()})
        EXPECT_EQ(link.find(' '), std::string::npos) << link;

    // With no roots left, a second load would find no asset, so getting the same address back
    // proves that the first result was reused.
    engine::Resources::SetRoots({});
    EXPECT_EQ(&Utilities::GetAppInfo(), &info) << "cached for the run";
}

TEST_F(UtilitiesAppInfoTest, AMissingAssetGivesTheDefaults) {
    // The result is kept for the whole process, so this test needs GetAppInfo not to have been
    // called there before.
    engine::Resources::SetRoots({});
    EXPECT_EQ(Utilities::GetAppInfo().ShortAppName, "[YOUR_APP_NAME]");
    EXPECT_EQ(engine::Log::TakeNew(), std::vector<std::string>{"AppInfo: resource not found; using the defaults"});
}

} // namespace
} // namespace UITemplate
