#include "services/AppInfo.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace UITemplate {

namespace {

using Json = nlohmann::json;

void Complain(std::string_view field, std::string_view problem) {
    engine::Log::Write("AppInfo: " + std::string(field) + " " + std::string(problem) + "; keeping the default");
}

void ReadText(const Json& root, const char* field, std::string& target) {
    const auto it = root.find(field);
    if (it == root.end()) return;
    if (!it->is_string()) return Complain(field, "is not a text");
    target = it->get<std::string>();
}

bool FitsInt32(const Json& number) {
    if (number.is_number_unsigned()) return number.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    const std::int64_t value = number.get<std::int64_t>();
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

void ReadInt(const Json& root, const char* field, std::int32_t& target) {
    const auto it = root.find(field);
    if (it == root.end()) return;
    if (!it->is_number_integer()) return Complain(field, "is not a whole number");
    if (!FitsInt32(*it)) return Complain(field, "is out of the 32-bit range");
    target = static_cast<std::int32_t>(it->get<std::int64_t>());
}

bool IsHostName(const std::string& text) {
    return !text.empty() && text.size() <= 253 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
    });
}

void ReadHost(const Json& root, const char* field, std::string& target) {
    std::string host = target;
    ReadText(root, field, host);
    if (!IsHostName(host)) return Complain(field, "is not a host name");
    target = host;
}

std::optional<Platform> ParsePlatform(const Json& value) {
    if (value == "GameCenter") return Platform::GameCenter;
    if (value == "PlayGames") return Platform::PlayGames;
    return std::nullopt;
}

std::optional<LeaderBoard> ParseBoard(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto name = value.find("Name");
    const auto id = value.find("Id");
    if (name == value.end() || !name->is_string() || id == value.end() || !id->is_string()) return std::nullopt;
    return LeaderBoard{name->get<std::string>(), id->get<std::string>()};
}

// An entry with an unknown platform or a malformed board is left out as a whole.
std::optional<LeaderBoardsInPlatform> ParseEntry(const Json& value) {
    if (!value.is_object() || !value.contains("Platform") || !value.contains("LeaderBoards")) return std::nullopt;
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

void ReadLeaderBoards(const Json& root, std::vector<LeaderBoardsInPlatform>& target) {
    const auto it = root.find("LeaderBoards");
    if (it == root.end()) return;
    if (!it->is_array()) return Complain("LeaderBoards", "is not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
        std::optional<LeaderBoardsInPlatform> entry = ParseEntry((*it)[i]);
        if (entry) target.push_back(std::move(*entry));
        else engine::Log::Write("AppInfo: LeaderBoards entry " + std::to_string(i) + " is malformed; left out");
    }
}

} // namespace

AppInfo AppInfo::FromJson(std::string_view text) {
    AppInfo info;
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) {
        engine::Log::Write("AppInfo: not a JSON object; using the defaults");
        return info;
    }
    ReadText(root, "ShortAppName", info.ShortAppName);
    ReadText(root, "BundleId", info.BundleId);
    ReadText(root, "PlayStorePublisherName", info.PlayStorePublisherName);
    ReadText(root, "AppStoreId", info.AppStoreId);
    ReadText(root, "AppStoreHomepage", info.AppStoreHomepage);
    ReadText(root, "SupportEmail", info.SupportEmail);
    ReadText(root, "PrivacyPolicy", info.PrivacyPolicy);
    ReadText(root, "FacebookId", info.FacebookId);
    ReadText(root, "TwitterName", info.TwitterName);
    ReadInt(root, "RewardedVideoAmount", info.RewardedVideoAmount);
    ReadInt(root, "NumCoinForHint", info.NumCoinForHint);
    ReadInt(root, "NumCoinForSkipGame", info.NumCoinForSkipGame);
    ReadLeaderBoards(root, info.LeaderBoards);
    ReadHost(root, "PlayStoreWebHost", info.PlayStoreWebHost);
    ReadHost(root, "AppStoreHost", info.AppStoreHost);
    ReadHost(root, "AppStoreWebHost", info.AppStoreWebHost);
    ReadHost(root, "FacebookWebHost", info.FacebookWebHost);
    ReadHost(root, "TwitterWebHost", info.TwitterWebHost);
    return info;
}

} // namespace UITemplate
