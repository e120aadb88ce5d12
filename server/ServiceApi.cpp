/*
 * Serves the game's HTTP operations: players, saved games and score boards. Mount binds each route
 * to a handler wrapped by Guarded, which applies the rate limits, turns the bearer token into a
 * player and then calls the handler. Handlers check their input, use the storage and write a JSON
 * answer; to refuse, they throw a Refusal, which Guarded logs and answers. Requests share the
 * storage, the log and the two limiters.
 */
#include "server/ServiceApi.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <regex>

#include "server/Credentials.h"
#include "server/PlayerName.h"
#include "server/StorageError.h"

namespace gameservices {

using Json = nlohmann::json;

// Built afresh by Guarded for each request, so a handler sees the player as stored when the token
// was checked.
struct ServiceApi::Caller {
    std::string Address;
    Player Who; // empty for player creation
};

namespace {

// Board and saved-game names as the game's tables spell them.
const std::regex NamePattern("[A-Za-z0-9 ._-]{1,64}");
constexpr int MaxBoardRows = 100;
constexpr size_t MaxLookUp = 100;
constexpr size_t MaxDescription = 256;
constexpr int64_t MaxScore = 1'000'000'000;
// Whole milliseconds stay exact in a JSON number up to 2^53.
constexpr int64_t MaxModified = int64_t{1} << 53;

// Thrown inside an operation: answered with the status and logged with the reason.
struct Refusal {
    int Status;
    std::string Reason;
};

int64_t SystemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Drives the rate limiters. A steady clock never jumps when the system time is set, which would
// otherwise refill or starve the buckets. Stored times come from _clock instead.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Json Body(const httplib::Request& request) {
    // With exceptions switched off, a syntax error gives a discarded value, which is refused as
    // 400 instead of surfacing as a 500.
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) throw Refusal{400, "the body is no JSON object"};
    return body;
}

std::string StringMember(const Json& body, const char* name) {
    const auto it = body.find(name);
    if (it == body.end() || !it->is_string()) throw Refusal{400, std::string("\"") + name + "\" must be a string"};
    return it->get<std::string>();
}

// Returns a whole number from low to high, both included. A value such as 5.0 is refused, since
// JSON parsing makes it a floating-point number. `high` must stay below the largest int64_t,
// because high + 1 is computed.
int64_t IntegerMember(const Json& body, const char* name, int64_t low, int64_t high) {
    const auto it = body.find(name);
    if (it == body.end() || !it->is_number_integer()) throw Refusal{400, std::string("\"") + name + "\" must be a whole number"};
    // An unsigned value above `high` might turn negative when converted, so it is replaced by high
    // + 1, which the next check refuses. With a high of 1,000,000,000, an input of 2^63 becomes
    // 1,000,000,001.
    const int64_t value = it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(high) ? high + 1 : it->get<int64_t>();
    if (value < low || value > high) throw Refusal{400, std::string("\"") + name + "\" is out of range"};
    return value;
}

// Only for routes whose pattern has a capture group, since it reads matches[1]. The whole name
// must fit the pattern, so 65 characters or a single slash is refused.
std::string PathName(const httplib::Request& request) {
    const std::string name = request.matches[1];
    if (!std::regex_match(name, NamePattern)) throw Refusal{400, "bad board or saved-game name"};
    return name;
}

void Answer(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

Json SavedGameJson(const SavedGame& game) {
    return {{"name", game.Name}, {"description", game.Description}, {"modified", game.Modified}, {"data", game.Data}};
}

Json EntryJson(const BoardEntry& entry) {
    return {{"playerId", entry.PlayerId}, {"value", entry.Value}, {"rank", entry.Rank}};
}

// Gives an empty string when the header is absent, names another scheme or has nothing after
// "Bearer ". The scheme is compared case-sensitively.
std::string BearerToken(const httplib::Request& request) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view Scheme = "Bearer ";
    if (header.size() <= Scheme.size() || header.compare(0, Scheme.size(), Scheme) != 0) return {};
    return header.substr(Scheme.size());
}

} // namespace

ServiceApi::ServiceApi(Storage& storage, const ServiceSettings& settings, RequestLog& log, Clock clock)
    : _storage(storage),
      _settings(settings),
      _log(log),
      _clock(clock ? std::move(clock) : Clock(SystemMilliseconds)),
      _players(settings.PlayerRate, settings.PlayerBurst),
      _addresses(settings.AddressRate, settings.AddressBurst) {}

// The key for the address limiter and the log. With the setting on, the last entry of the
// forwarded list is used, the one added by the nearest proxy: "a, b" gives "b". A blank last entry
// falls back to the peer's own address.
std::string ServiceApi::Address(const httplib::Request& request) const {
    if (_settings.TrustForwardedFor && request.has_header("X-Forwarded-For")) {
        const std::string forwarded = request.get_header_value("X-Forwarded-For");
        const size_t comma = forwarded.rfind(',');
        const std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
        const size_t first = last.find_first_not_of(' ');
        // An address is short; a longer text is cut so it cannot bloat the limiter's table.
        if (first != std::string::npos) return last.substr(first, 64);
    }
    return request.remote_addr;
}

// Wraps a handler so that it runs only after the checks have passed; `open` skips the token and
// the player limit.
std::function<void(const httplib::Request&, httplib::Response&)> ServiceApi::Guarded(bool open, Handler handler) {
    return [this, open, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Caller caller{Address(request), {}};
        std::string who = caller.Address;
        try {
            // Checked before the token, so a flood from one address costs no database query.
            if (!_addresses.Allow(caller.Address, SteadySeconds())) throw Refusal{429, "too many requests from the address"};
            if (!open) {
                const std::string token = BearerToken(request);
                if (token.empty()) throw Refusal{401, "no token"};
                // The storage knows only hashes of tokens, so the received token is hashed before
                // the lookup.
                auto player = _storage.PlayerByTokenHash(Credentials::HashToken(token));
                if (!player) throw Refusal{401, "wrong token"};
                caller.Who = std::move(*player);
                // From here on, log lines name the player as well as the address.
                who += " player " + caller.Who.Id;
                // A second limit by player id holds even when the player's requests come from
                // several addresses.
                if (!_players.Allow(caller.Who.Id, SteadySeconds())) throw Refusal{429, "too many requests from the player"};
            }
            handler(request, response, caller);
        } catch (const Refusal& refusal) {
            _log.Refused(refusal.Status, request.method, request.path, who, refusal.Reason);
            Answer(response, refusal.Status, {{"error", refusal.Reason}});
        } catch (const StorageError& error) {
            // The log gets the storage's own message, while the caller gets a general text that
            // reveals nothing of the database.
            _log.Refused(500, request.method, request.path, who, error.what());
            Answer(response, 500, {{"error", "the service failed; try again later"}});
        } catch (const std::exception& error) {
            _log.Refused(500, request.method, request.path, who, error.what());
            Answer(response, 500, {{"error", "the service failed; try again later"}});
        }
    };
}

void ServiceApi::Mount(httplib::Server& server) {
    using namespace std::placeholders;
    const auto bind = [this](auto member) { return std::bind(member, this, _1, _2, _3); };
    server.set_payload_max_length(_settings.MaxBodyBytes);
    // Small answers: without this each waits for the caller's delayed acknowledgement.
    server.set_tcp_nodelay(true);
    // The one open route: a new player has no token yet and receives it in this answer.
    server.Post("/v1/players", Guarded(true, bind(&ServiceApi::CreatePlayer)));
    server.Get("/v1/players/me", Guarded(false, bind(&ServiceApi::ShowPlayer)));
    server.Put("/v1/players/me/name", Guarded(false, bind(&ServiceApi::RenamePlayer)));
    server.Post("/v1/players/lookup", Guarded(false, bind(&ServiceApi::LookUpPlayers)));
    server.Get(R"(/v1/saves/([^/]+))", Guarded(false, bind(&ServiceApi::ReadSave)));
    server.Put(R"(/v1/saves/([^/]+))", Guarded(false, bind(&ServiceApi::WriteSave)));
    server.Post(R"(/v1/boards/([^/]+)/scores)", Guarded(false, bind(&ServiceApi::ReportScore)));
    server.Get(R"(/v1/boards/([^/]+))", Guarded(false, bind(&ServiceApi::ReadBoard)));
    // What never reached an operation: an unknown path, or a body over the cap.
    server.set_error_handler([this](const httplib::Request& request, httplib::Response& response) {
        // httplib also calls this handler for error statuses set by an operation. Those answers
        // already have a body and a log line, so a 409 with its stored copy must pass through
        // untouched.
        if (!response.body.empty()) return;
        const std::string reason = response.status == 413 ? "body over " + std::to_string(_settings.MaxBodyBytes) + " bytes"
                                                          : "no such operation";
        _log.Refused(response.status, request.method, request.path, Address(request), reason);
        Answer(response, response.status, {{"error", reason}});
    });
}

void ServiceApi::CreatePlayer(const httplib::Request&, httplib::Response& response, const Caller&) {
    Player player;
    player.Id = Credentials::NewPlayerId();
    // Short enough for the eight characters a board row shows, and told apart by its tag.
    player.Name = "Anon " + player.Id.substr(0, 3);
    // Starts after the five characters of "Anon ", so an id beginning with "a3f" gives "Anon A3F".
    std::transform(player.Name.begin() + 5, player.Name.end(), player.Name.begin() + 5, [](unsigned char c) { return std::toupper(c); });
    player.CreatedMs = _clock();
    const std::string token = Credentials::NewToken();
    // Only the hash is stored, so the plain token exists in this one answer and cannot be read
    // back later.
    _storage.CreatePlayer(player, Credentials::HashToken(token));
    Answer(response, 201, {{"playerId", player.Id}, {"token", token}, {"name", player.Name}});
}

void ServiceApi::ShowPlayer(const httplib::Request&, httplib::Response& response, const Caller& caller) {
    Answer(response, 200, {{"playerId", caller.Who.Id}, {"name", caller.Who.Name}});
}

void ServiceApi::RenamePlayer(const httplib::Request& request, httplib::Response& response, const Caller& caller) {
    std::string refusal;
    const auto name = PlayerName::Clean(StringMember(Body(request), "name"), refusal);
    if (!name) throw Refusal{400, refusal};
    _storage.SetPlayerName(caller.Who.Id, *name);
    Answer(response, 200, {{"playerId", caller.Who.Id}, {"name", *name}});
}

void ServiceApi::LookUpPlayers(const httplib::Request& request, httplib::Response& response, const Caller&) {
    const Json body = Body(request);
    const auto ids = body.find("ids");
    // The cap bounds the work of one request, since PostgresStorage::Profiles runs a query for
    // each id.
    if (ids == body.end() || !ids->is_array() || ids->size() > MaxLookUp)
        throw Refusal{400, "\"ids\" must be a list of at most " + std::to_string(MaxLookUp) + " player ids"};
    std::vector<std::string> wanted;
    for (const Json& id : *ids) {
        if (!id.is_string()) throw Refusal{400, "a player id must be a string"};
        wanted.push_back(id.get<std::string>());
    }
    Json players = Json::array();
    // Ids without a player are simply absent, so callers must match by id and not by position.
    for (const ProfileEntry& profile : _storage.Profiles(wanted)) players.push_back({{"id", profile.Id}, {"name", profile.Name}});
    Answer(response, 200, {{"players", players}});
}

void ServiceApi::ReadSave(const httplib::Request& request, httplib::Response& response, const Caller& caller) {
    const std::string name = PathName(request);
    // A game never written opens as an empty one, as on the phone.
    Answer(response, 200, SavedGameJson(_storage.ReadSavedGame(caller.Who.Id, name).value_or(SavedGame{name, "", "", 0})));
}

void ServiceApi::WriteSave(const httplib::Request& request, httplib::Response& response, const Caller& caller) {
    const Json body = Body(request);
    SavedGame game{PathName(request), StringMember(body, "description"), StringMember(body, "data"),
                   IntegerMember(body, "modified", 0, MaxModified)};
    // The limit counts bytes, so text outside ASCII reaches it with fewer than 256 characters.
    if (game.Description.size() > MaxDescription) throw Refusal{400, "description too long"};
    // PostgreSQL text holds no NUL; a player record never has one.
    if (game.Data.find('\0') != std::string::npos || game.Description.find('\0') != std::string::npos)
        throw Refusal{400, "NUL character in the saved game"};
    const Storage::WriteOutcome outcome = _storage.WriteSavedGame(caller.Who.Id, game);
    // Answered here and not by a Refusal, because the caller needs the stored copy to settle the
    // conflict. That also means logging it here.
    if (!outcome.Written) {
        _log.Refused(409, request.method, request.path, Address(request) + " player " + caller.Who.Id,
                     "a copy modified later is stored");
        Answer(response, 409, {{"error", "a copy modified later is stored"}, {"stored", SavedGameJson(outcome.Stored)}});
        return;
    }
    Json answer = SavedGameJson(outcome.Stored);
    // The caller has just sent this data, so the answer leaves it out.
    answer.erase("data");
    Answer(response, 200, answer);
}

void ServiceApi::ReportScore(const httplib::Request& request, httplib::Response& response, const Caller& caller) {
    const std::string board = PathName(request);
    const int64_t value = IntegerMember(Body(request), "value", 0, MaxScore);
    const int64_t now = _clock();
    // Time counts from the last accepted report, or from the player's creation when there is none
    // yet.
    const int64_t since = caller.Who.LastReportMs > 0 ? caller.Who.LastReportMs : caller.Who.CreatedMs;
    // A clock that was set back gives 0 seconds, not a negative time.
    const double seconds = std::max<int64_t>(0, now - since) / 1000.0;
    // At 0.5 seconds per point, 90 seconds make 180 reachable, so 181 is refused. The lower bound
    // of 1e-9 prevents a division by zero. A refusal comes before the storage call, so
    // last_report_ms stays put and the allowance keeps growing.
    const auto reachable = static_cast<int64_t>(std::floor(seconds / std::max(_settings.SecondsPerPoint, 1e-9)));
    if (value > reachable)
        throw Refusal{422, "impossible score " + std::to_string(value) + " after " + std::to_string(static_cast<int64_t>(seconds)) + " s"};
    _storage.ReportScore(caller.Who.Id, board, value, now);
    // Read after the write, so the rank includes this report. The value is the player's best,
    // which can be higher than the one just sent.
    const auto best = _storage.ScoreOf(board, caller.Who.Id);
    Answer(response, 200, best ? EntryJson(*best) : Json::object());
}

void ServiceApi::ReadBoard(const httplib::Request& request, httplib::Response& response, const Caller& caller) {
    const std::string board = PathName(request);
    int rows = 10;
    if (request.has_param("rows")) {
        const std::string text = request.get_param_value("rows");
        // The order matters: stoi runs only on one to three digits, so it can neither throw nor
        // overflow. "007" gives 7, while "0" and "250" are refused by the range.
        if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos ||
            (rows = std::stoi(text)) < 1 || rows > MaxBoardRows)
            throw Refusal{400, "\"rows\" must be from 1 to " + std::to_string(MaxBoardRows)};
    }
    Json scores = Json::array();
    for (const BoardEntry& entry : _storage.TopScores(board, rows)) scores.push_back(EntryJson(entry));
    // Looked up separately because the caller may rank below the rows shown; without a score on
    // this board, "player" is null.
    const auto own = _storage.ScoreOf(board, caller.Who.Id);
    Answer(response, 200, {{"scores", scores}, {"player", own ? EntryJson(*own) : Json(nullptr)}});
}

} // namespace gameservices
