/*
 * Builds an AppInfo from JSON text that may be incomplete or wrong, and answers lookups of leader
 * board ids. FromJson starts from a default-constructed object and fills it field by field, so one
 * bad part does not stop the rest from being read. Host names pass an additional check, and leader
 * board entries are accepted or dropped one at a time. The lookups fall back to the first entry or
 * board when nothing matches, and give null or an empty string when there is nothing to fall back
 * to.
 */
#include "services/AppInfo.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/JsonReader.h"

#include "engine/core/Log.h"

namespace UITemplate {

namespace {

using Json = nlohmann::json;

bool IsHostName(const std::string& text) {
    // The limited character set keeps out a scheme, port or path: a.b passes, a.b:80 and a.b/c do
    // not. Taking unsigned char keeps std::isalnum defined for bytes above 127.
    return !text.empty() && text.size() <= 253 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
    });
}

void ReadHost(const engine::JsonReader& reader, const char* field, std::string& target) {
    // The field is read into a copy, so a refused name leaves the target's current value in place.
    std::string host = target;
    reader.Text(field, host);
    if (!IsHostName(host)) return reader.Complain(field, "is not a host name");
    target = host;
}

std::optional<Platform> ParsePlatform(const Json& value) {
    // Comparing a JSON number or null with a string is simply false, so a value of the wrong type
    // ends as no platform, like an unknown name. Case matters.
    if (value == "GameCenter") return Platform::GameCenter;
    if (value == "PlayGames") return Platform::PlayGames;
    return std::nullopt;
}

std::optional<LeaderBoard> ParseBoard(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto name = value.find("Name");
    const auto id = value.find("Id");
    // The order of the tests matters: each iterator is compared with end before it is
    // dereferenced.
    if (name == value.end() || !name->is_string() || id == value.end() || !id->is_string()) return std::nullopt;
    return LeaderBoard{name->get<std::string>(), id->get<std::string>()};
}

// An entry with an unknown platform or a malformed board is left out as a whole.
std::optional<LeaderBoardsInPlatform> ParseEntry(const Json& value) {
    if (!value.is_object() || !value.contains("Platform") || !value.contains("LeaderBoards")) return std::nullopt;
    // On a const value operator[] requires the key to exist, which the contains checks above
    // ensure.
    const std::optional<Platform> platform = ParsePlatform(value["Platform"]);
    const Json& boards = value["LeaderBoards"];
    if (!platform || !boards.is_array()) return std::nullopt;
    LeaderBoardsInPlatform entry{*platform, {}};
    for (const Json& board : boards) {
        std::optional<LeaderBoard> parsed = ParseBoard(board);
        if (!parsed) return std::nullopt;
        entry.LeaderBoards.push_back(std::move(*parsed));
    }
    return entry;
}

void ReadLeaderBoards(const Json& root, const engine::JsonReader& reader, std::vector<LeaderBoardsInPlatform>& target) {
    const auto it = root.find("LeaderBoards");
    if (it == root.end()) return;
    if (!it->is_array()) return reader.Complain("LeaderBoards", "is not a list");
    // The logged index is the position in the JSON list, not in the target: if entry 0 is dropped,
    // a malformed entry 2 is still reported as 2.
    for (std::size_t i = 0; i < it->size(); ++i) {
        std::optional<LeaderBoardsInPlatform> entry = ParseEntry((*it)[i]);
        if (entry) target.push_back(std::move(*entry));
        else engine::Log::Write("AppInfo: LeaderBoards entry " + std::to_string(i) + " is malformed; left out");
    }
}

} // namespace

AppInfo AppInfo::FromJson(std::string_view text) {
    AppInfo info;
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object,
    // so the check below covers both broken text and a wrong top-level type.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Write("AppInfo: not a JSON object; using the defaults");
        return info;
    }
    const engine::JsonReader reader(root, "AppInfo");
    reader.Text("ShortAppName", info.ShortAppName);
    reader.Text("BundleId", info.BundleId);
    reader.Text("PlayStorePublisherName", info.PlayStorePublisherName);
    reader.Text("AppStoreId", info.AppStoreId);
    reader.Text("AppStoreHomepage", info.AppStoreHomepage);
    reader.Text("SupportEmail", info.SupportEmail);
    reader.Text("PrivacyPolicy", info.PrivacyPolicy);
    reader.Text("FacebookId", info.FacebookId);
    reader.Text("TwitterName", info.TwitterName);
    reader.Int("RewardedVideoAmount", info.RewardedVideoAmount);
    reader.Int("NumCoinForHint", info.NumCoinForHint);
    reader.Int("NumCoinForSkipGame", info.NumCoinForSkipGame);
    ReadLeaderBoards(root, reader, info.LeaderBoards);
    ReadHost(reader, "PlayStoreWebHost", info.PlayStoreWebHost);
    ReadHost(reader, "AppStoreHost", info.AppStoreHost);
    ReadHost(reader, "AppStoreWebHost", info.AppStoreWebHost);
    ReadHost(reader, "FacebookWebHost", info.FacebookWebHost);
    ReadHost(reader, "TwitterWebHost", info.TwitterWebHost);
    return info;
}

// The result points into LeaderBoards, so it holds only while this AppInfo lives and the list is
// not changed.
const LeaderBoardsInPlatform* AppInfo::GetLeaderBoardsByPlatform(UITemplate::Platform platform) const {
    if (LeaderBoards.empty()) return nullptr;
    for (const LeaderBoardsInPlatform& entry : LeaderBoards) {
        if (entry.Platform == platform) return &entry;
    }
    return &LeaderBoards.front();
}

std::string AppInfo::GetLeaderBoardIdByName(UITemplate::Platform platform, std::string_view leaderBoardName) const {
    const LeaderBoardsInPlatform* entry = GetLeaderBoardsByPlatform(platform);
    // The entry is null only when no platform is listed at all; an unlisted platform searches the
    // first entry's boards.
    return entry ? GetLeaderBoardIdByName(*entry, leaderBoardName) : std::string();
}

std::string AppInfo::GetLeaderBoardIdByName(const LeaderBoardsInPlatform& leaderBoardsInPlatform,
                                            std::string_view leaderBoardName) {
    const auto& boards = leaderBoardsInPlatform.LeaderBoards;
    if (boards.empty()) return {};
    for (const LeaderBoard& board : boards) {
        if (board.Name == leaderBoardName) return board.Id;
    }
    // With boards A and B, asking for C returns the id of A.
    return boards.front().Id;
}

} // namespace UITemplate
