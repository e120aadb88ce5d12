#include "app/ServicesCommands.h"

#include <cmath>

#include "app/GameSession.h"
#include "engine/platform/LocalGamesClient.h"
#include "services/GooglePlayMessage.h"
#include "services/SocialFunctions.h"

namespace {

using Json = Driver::Json;
using engine::platform::LocalGamesClient;

LocalGamesClient& RequireLocalGames(Driver& driver) {
    LocalGamesClient* games = driver.Session().LocalGames();
    if (!games) throw DriverError("these settings belong to the local stand-in (--games local)");
    return *games;
}

// The key must be present: on a const nlohmann object operator[] neither inserts nor throws for a
// missing key, so test with contains first.
bool RequireBool(const Json& request, const char* name) {
    const Json& value = request[name];
    if (!value.is_boolean()) throw DriverError(std::string("\"") + name + "\" must be true or false");
    return value.get<bool>();
}

LocalGamesClient::CloudCopy ParseCloudCopy(const Json& value) {
    if (!value.is_object()) throw DriverError("\"cloudCopy\" must be {\"text\": ..., \"modified\": ...}");
    const std::string text = RequireString(value, "text");
    const double modified = RequireNumber(value, "modified");
    // The range test is negated so that NaN is refused too. 9.0e15 lies just under 2^53 (about
    // 9.007e15), so whole milliseconds in range are exact in a double and the cast loses nothing;
    // 1500.5 fails the floor test.
    if (!(modified >= 0 && modified <= 9.0e15) || std::floor(modified) != modified)
        throw DriverError("\"modified\" must be whole milliseconds since 1970");
    return {text, static_cast<int64_t>(modified)};
}

Json CloudCopyOf(const LocalGamesClient& games) {
    const auto copy = games.ReadCloudCopy(std::string(UITemplate::SocialFunctions::SaveName));
    // JSON null means no copy at all, which keeps it apart from a copy with empty text.
    if (!copy) return nullptr;
    return Json{{"text", copy->Text}, {"modified", copy->Modified}};
}

Json BoardsOf(const LocalGamesClient& games) {
    // Starting from array() makes a client without boards answer [] and not null; the same goes
    // for a board without rows.
    Json boards = Json::array();
    for (const auto& board : games.Boards()) {
        Json rows = Json::array();
        for (const auto& row : board.Rows)
            rows.push_back({{"rank", row.Rank}, {"userId", row.UserId}, {"userName", row.UserName}, {"value", row.Value}});
        boards.push_back({{"id", board.Id}, {"rows", rows}});
    }
    return boards;
}

} // namespace

// Values are applied in the order read here, so when a later one throws, the earlier ones are
// already in force.
bool SetGamesSettings(Driver& driver, const Json& request) {
    bool changed = false;
    const auto flag = [&](const char* name, auto apply) {
        if (!request.contains(name)) return;
        LocalGamesClient& games = RequireLocalGames(driver);
        apply(games, RequireBool(request, name));
        changed = true;
    };
    if (request.contains("gamesLatency")) {
        const double seconds = RequireNumber(request, "gamesLatency");
        if (!(seconds >= 0 && seconds <= 3600)) throw DriverError("\"gamesLatency\" must be from 0 to 3600 seconds");
        RequireLocalGames(driver).SetLatency(seconds);
        changed = true;
    }
    flag("refuseSignIn", [](LocalGamesClient& games, bool on) { games.SetRefuseSignIn(on); });
    // The four fail settings act only on true. False leaves the client as it is but still counts
    // as a setting held, so the function returns true.
    flag("failOpen", [](LocalGamesClient& games, bool on) { if (on) games.FailNextOpen(); });
    flag("failRead", [](LocalGamesClient& games, bool on) { if (on) games.FailNextRead(); });
    flag("failCommit", [](LocalGamesClient& games, bool on) { if (on) games.FailNextCommit(); });
    flag("failScores", [](LocalGamesClient& games, bool on) { if (on) games.FailNextScores(); });
    if (request.contains("cloudCopy")) {
        RequireLocalGames(driver).WriteCloudCopy(std::string(UITemplate::SocialFunctions::SaveName),
                                                 ParseCloudCopy(request["cloudCopy"]));
        changed = true;
    }
    return changed;
}

Json GamesSettings(Driver& driver) {
    const LocalGamesClient* games = driver.Session().LocalGames();
    if (!games) return Json::object();
    const auto failures = games->PendingFailures();
    return Json{{"gamesLatency", games->Latency()}, {"refuseSignIn", games->RefuseSignIn()},
                {"failOpen", failures.Open},        {"failRead", failures.Read},
                {"failCommit", failures.Commit},    {"failScores", failures.Scores}};
}

void RegisterServicesCommands(Driver& driver) {
    driver.Register("services", [&driver](const Json&) {
        Json answer{{"IsLogined", UITemplate::SocialFunctions::IsLogined()},
                    {"SaveLoaded", UITemplate::SocialFunctions::SaveLoaded()},
                    {"GooglePlayMessageShowed", UITemplate::GooglePlayMessage::GooglePlayMessageShowed()},
                    {"GooglePlayMessageAllowed", UITemplate::GooglePlayMessage::GooglePlayMessageAllowed()}};
        const auto* client = driver.Session().Games();
        const LocalGamesClient* games = driver.Session().LocalGames();
        answer["games"] = games ? "local" : client ? "net" : "off";
        if (client && !games) answer["pending"] = client->PendingCompletions();
        if (!games) return answer;
        answer["cloudCopy"] = CloudCopyOf(*games);
        answer["pending"] = games->PendingCompletions();
        answer["boards"] = BoardsOf(*games);
        // Kept in a named variable because items() refers to the object it walks; called on a
        // temporary, it could leave the loop with a dangling reference.
        const Json settings = GamesSettings(driver);
        for (auto& [key, value] : settings.items()) answer[key] = value;
        return answer;
    });
}
