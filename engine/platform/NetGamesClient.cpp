/*
 * Turns each game-service call into an HTTP request with a numbered entry in a waiting list, and
 * matches the answer back to its callback by that number. The transport's callback only appends to
 * the mutex-guarded inbox; the waiting list, the account and the sign-in flag are touched without
 * a lock and so belong to the thread that makes the calls and runs DeliverCompletions.
 * Authenticate has to succeed before the save, score and player calls reach the server. Answers
 * are read leniently: a missing or mistyped member becomes an empty or zero value.
 */
#include "engine/platform/NetGamesClient.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::platform {

namespace {

using Json = nlohmann::json;

int64_t NowMilliseconds() {
    using namespace std::chrono;
    // Wall-clock time since the Unix epoch, because the value is stored with a save and has to
    // keep its meaning after a restart, which a steady clock would not give.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Percent-encodes everything but the unreserved characters, for names inside a path.
std::string Escaped(const std::string& text) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    // The bytes are read as unsigned because isalnum is undefined for negative values and the
    // shift below must give an index from 0 to 15. A slash, 0x2F, becomes "%2F", so a name cannot
    // add a path segment; a two-byte UTF-8 letter becomes two escapes.
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Digits[c >> 4];
            out += Digits[c & 15];
        }
    }
    return out;
}

// The answer's JSON object, or an empty object when it is none.
Json Parsed(const HttpResponse& response) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends up as the empty one.
    Json json = Json::parse(response.Body, nullptr, false);
    return json.is_object() ? json : Json::object();
}

// Members read with a fallback: an answer of the wrong shape degrades, it never throws.
std::string Text(const Json& json, const char* key) {
    // On a value that is not an object, find returns end(), so a null from Member may be passed in
    // here and reads as empty.
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}
int64_t Number(const Json& json, const char* key) {
    const auto it = json.find(key);
    // Only integers count: 5 is read as 5, but 5.0 and "5" both give 0.
    return it != json.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}
Json Member(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() ? *it : Json();
}

GamesClient::SavedGame SavedGameOf(const Json& json, const std::string& name) {
    // The name is the one the caller asked for, not one read from the answer.
    return {name, Text(json, "description"), Number(json, "modified")};
}

std::optional<GamesClient::Score> ScoreOf(const Json& json) {
    if (!json.is_object() || !json.contains("value")) return std::nullopt;
    // Clamped before narrowing to 32 bits, so a rank of 3000000000 becomes 2147483647 instead of
    // wrapping to a negative number, and -3 becomes 0.
    const int64_t rank = std::clamp<int64_t>(Number(json, "rank"), 0, INT32_MAX);
    return GamesClient::Score{Number(json, "value"), static_cast<int32_t>(rank), Text(json, "playerId")};
}

} // namespace

NetGamesClient::NetGamesClient(std::string serverUrl, std::filesystem::path accountFile,
                               std::unique_ptr<HttpTransport> transport)
    : _serverUrl(std::move(serverUrl)),
      _accountFile(std::move(accountFile)),
      _inbox(std::make_shared<Inbox>()),
      _transport(std::move(transport)) {
    while (!_serverUrl.empty() && _serverUrl.back() == '/') _serverUrl.pop_back();
    _waiting.reserve(16);
    _delivering.reserve(16);
}

// Stops the transport while the other members still exist. Calls still waiting are dropped without
// their callbacks being run.
NetGamesClient::~NetGamesClient() { _transport.reset(); }

const std::string& NetGamesClient::PlayerId() const {
    static const std::string none;
    // Both are checked because an account read from the file exists before the server has accepted
    // it, and stays after a failed sign-in.
    return _authenticated && _account ? _account->PlayerId : none;
}

// A transport failure decides first, since the HTTP status means something only when an answer
// arrived. Codes outside the listed ones, such as 302 or 500, become InternalError.
GamesClient::RequestStatus NetGamesClient::StatusOf(const HttpResponse& response) {
    switch (response.Failed) {
    case HttpResponse::Failure::Timeout: return RequestStatus::TimeoutError;
    case HttpResponse::Failure::Network: return RequestStatus::NetworkError;
    case HttpResponse::Failure::None: break;
    }
    const int status = response.Status;
    if (status >= 200 && status < 300) return RequestStatus::Success;
    if (status == 401 || status == 403) return RequestStatus::AuthenticationError;
    if (status == 409) return RequestStatus::ConflictError;
    if (status == 400 || status == 404 || status == 413 || status == 422) return RequestStatus::BadInputError;
    return RequestStatus::InternalError;
}

std::string NetGamesClient::Path(const char* prefix, const std::string& name, const char* suffix) const {
    return std::string(prefix) + Escaped(name) + suffix;
}

void NetGamesClient::Call(const char* callName, const char* method, const std::string& path, std::string body,
                          bool signedIn, Handler handle) {
    // Nothing is sent: the made-up 401 takes the usual way through the inbox, and StatusOf turns
    // it into AuthenticationError for the handler.
    if (signedIn && !_authenticated) return AnswerLater(callName, {HttpResponse::Failure::None, 401, {}}, std::move(handle));
    const uint64_t id = _nextId++;
    _waiting.push_back({id, callName, std::move(handle)});
    HttpRequest request{method, _serverUrl + path, {{"Accept", "application/json"}}, std::move(body)};
    if (!request.Body.empty()) request.Headers.emplace_back("Content-Type", "application/json");
    // Depends on the account and not on the sign-in flag, because the sign-in request itself has
    // to carry the token. Sign-up runs without an account and so sends no such header.
    if (_account) request.Headers.emplace_back("Authorization", "Bearer " + _account->Token);
    // The callback holds its own share of the inbox and the id, never the client, so a late answer
    // on another thread touches nothing else.
    _transport->Send(std::move(request), [inbox = _inbox, id](HttpResponse response) {
        std::lock_guard lock(inbox->Mutex);
        inbox->Answers.emplace_back(id, std::move(response));
    });
}

void NetGamesClient::AnswerLater(const char* callName, HttpResponse response, Handler handle) {
    // Into the inbox like a real answer, so it too completes in the next frame, not inside the call.
    const uint64_t id = _nextId++;
    _waiting.push_back({id, callName, std::move(handle)});
    std::lock_guard lock(_inbox->Mutex);
    _inbox->Answers.emplace_back(id, std::move(response));
}

void NetGamesClient::DeliverCompletions() {
    {
        std::lock_guard lock(_inbox->Mutex);
        if (_inbox->Answers.empty()) return;
        // Taken out in one swap so the handlers run without the lock. A handler may start another
        // call, and one answered by AnswerLater locks this same mutex, which would deadlock if it
        // were still held. Such new answers wait for the next delivery.
        _delivering.swap(_inbox->Answers);
    }
    for (auto& [id, response] : _delivering) {
        const auto it = std::find_if(_waiting.begin(), _waiting.end(), [id = id](const Waiting& w) { return w.Id == id; });
        if (it == _waiting.end()) continue;
        // Moved out and erased before it runs, because a handler that starts a new call grows
        // _waiting and would invalidate the iterator.
        const Handler handle = std::move(it->Handle);
        _waiting.erase(it);
        handle(response);
    }
    _delivering.clear();
}

std::vector<std::string> NetGamesClient::PendingCompletions() const {
    std::vector<std::string> names;
    for (const Waiting& waiting : _waiting) names.emplace_back(waiting.CallName);
    return names;
}

void NetGamesClient::Authenticate(SignInCallback done) {
    // The file is read only while no account is in memory. A failed sign-in keeps the account, so
    // a later attempt uses the same player again and does not sign up a new one.
    if (!_account) _account = GamesAccountFile::Load(_accountFile);
    if (!_account) return SignUp(std::move(done));
    Call("Authenticate", "GET", "/v1/players/me", {}, false, [this, done = std::move(done)](const HttpResponse& response) {
        const RequestStatus status = StatusOf(response);
        _authenticated = status == RequestStatus::Success;
        if (!_authenticated) Log::Write(std::string("Games service: sign-in failed (") + RequestStatusName(status) + ")");
        done(_authenticated);
    });
}

void NetGamesClient::SignUp(SignInCallback done) {
    Call("Authenticate", "POST", "/v1/players", "{}", false, [this, done = std::move(done)](const HttpResponse& response) {
        const Json json = Parsed(response);
        const RequestStatus status = StatusOf(response);
        // A success status is not enough: without both an id and a token the player could not be
        // recognised on later requests, so nothing is stored.
        if (status != RequestStatus::Success || Text(json, "playerId").empty() || Text(json, "token").empty()) {
            Log::Write(std::string("Games service: sign-up failed (") + RequestStatusName(status) + ")");
            return done(false);
        }
        _account = GamesAccountFile::Account{Text(json, "playerId"), Text(json, "token")};
        // Kept or not, the account serves this run; a failure to keep it is logged by Save.
        GamesAccountFile::Save(_accountFile, *_account);
        _authenticated = true;
        done(true);
    });
}

// The data source and conflict policy are not used. On failure the callback gets an entry with the
// requested name, no description and a modified time of 0.
void NetGamesClient::OpenSavedGame(const std::string& name, DataSource, ConflictResolution, OpenCallback done) {
    Call("OpenSavedGame", "GET", Path("/v1/saves/", name), {}, true, [name, done = std::move(done)](const HttpResponse& response) {
        const RequestStatus status = StatusOf(response);
        done(status, status == RequestStatus::Success ? SavedGameOf(Parsed(response), name) : SavedGame{name, "", 0});
    });
}

void NetGamesClient::CommitUpdate(const SavedGame& game, const std::string& description, std::vector<uint8_t> bytes,
                                  CommitCallback done) {
    // Built before the body, since both the refused and the sent path hand it on. On a failure
    // other than a conflict the caller gets back the game it passed in.
    Handler handle = [game, done = std::move(done)](const HttpResponse& response) {
        const RequestStatus status = StatusOf(response);
        const Json json = Parsed(response);
        // A conflict shows the copy that stays.
        if (status == RequestStatus::ConflictError) return done(status, SavedGameOf(Member(json, "stored"), game.Name));
        done(status, status == RequestStatus::Success ? SavedGameOf(json, game.Name) : game);
    };
    std::string body;
    try {
        // The bytes travel as a JSON string, and dump() throws when a string is not valid UTF-8.
        body = Json{{"description", description}, {"data", std::string(bytes.begin(), bytes.end())}, {"modified", NowMilliseconds()}}.dump();
    } catch (const Json::exception&) {
        // Not UTF-8: the service keeps the record as text, so it is refused here.
        return AnswerLater("CommitUpdate", {HttpResponse::Failure::None, 400, {}}, std::move(handle));
    }
    Call("CommitUpdate", "PUT", Path("/v1/saves/", game.Name), std::move(body), true, std::move(handle));
}

void NetGamesClient::ReadBinaryData(const SavedGame& game, ReadCallback done) {
    // Requests the same record as OpenSavedGame, this time for its data. A successful answer
    // without a data string gives Success with no bytes.
    Call("ReadBinaryData", "GET", Path("/v1/saves/", game.Name), {}, true, [done = std::move(done)](const HttpResponse& response) {
        const RequestStatus status = StatusOf(response);
        if (status != RequestStatus::Success) return done(status, {});
        const std::string data = Text(Parsed(response), "data");
        done(status, std::vector<uint8_t>(data.begin(), data.end()));
    });
}

void NetGamesClient::ReportScore(int64_t score, const std::string& boardId, ReportCallback done) {
    Call("ReportScore", "POST", Path("/v1/boards/", boardId, "/scores"), Json{{"value", score}}.dump(), true,
         [done = std::move(done)](const HttpResponse& response) { done(StatusOf(response) == RequestStatus::Success); });
}

void NetGamesClient::LoadScores(const std::string& boardId, LeaderboardStart, int rowCount, LeaderboardCollection,
                                LeaderboardTimeSpan, ScoresCallback done) {
    // A request for 0 rows asks for 1, and one for 250 asks for 100. The start, collection and
    // time span arguments have no effect on the request.
    const int rows = std::clamp(rowCount, 1, 100);
    Call("LoadScores", "GET", Path("/v1/boards/", boardId, "?rows=") + std::to_string(rows), {}, true,
         [done = std::move(done)](const HttpResponse& response) {
             if (StatusOf(response) != RequestStatus::Success) return done(ScoreData{});
             const Json json = Parsed(response);
             // A player without a score has no "player" member, or one without a value, and is
             // left as nullopt. In the list below, entries without a value are skipped, so fewer
             // rows than requested can come back.
             ScoreData data{true, {}, ScoreOf(Member(json, "player"))};
             const Json scores = Member(json, "scores");
             if (scores.is_array()) {
                 for (const Json& entry : scores)
                     if (auto score = ScoreOf(entry)) data.Scores.push_back(*score);
             }
             done(data);
         });
}

void NetGamesClient::LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) {
    Call("LoadUsers", "POST", "/v1/players/lookup", Json{{"ids", userIds}}.dump(), true,
         [done = std::move(done)](const HttpResponse& response) {
             // Stays empty on failure, so the callback cannot tell that from no player found.
             // Profiles come in the answer's order and should be matched by id, not by position in
             // userIds.
             std::vector<UserProfile> profiles;
             if (StatusOf(response) == RequestStatus::Success) {
                 const Json players = Member(Parsed(response), "players");
                 if (players.is_array()) {
                     for (const Json& player : players)
                         if (player.is_object()) profiles.push_back({Text(player, "id"), Text(player, "name")});
                 }
             }
             done(profiles);
         });
}

void NetGamesClient::ShowLeaderboardUI(const std::string& boardId) {
    Log::Write("Games service: no screen of its own for board " + boardId + "; the game's leaderboard shows it");
}

} // namespace engine::platform
