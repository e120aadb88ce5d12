/*
 * Answers saved-game, score and profile requests from a SQLite database. A request only puts a
 * closure on the queue; the closure does its work and calls back when DeliverCompletions finds it
 * due. The closures hold the client's pointer, and the queue is a member, so they go when the
 * client goes. Db opens the database on first use, so code outside the opening steps must ask it
 * for the handle and not read _db. A board gains its fixed players the first time a score on it is
 * reported or loaded.
 */
#include "engine/platform/LocalGamesClient.h"

#include <chrono>
#include <utility>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/SqliteStatement.h"

namespace engine::platform {

namespace {

// Under WAL, synchronous=FULL syncs the log at each commit; NORMAL could lose the latest commits
// in a power cut. The script runs at every open, so each table is created only if absent. The
// upserts below rely on the primary keys of saved_games and scores for their conflicts.
constexpr const char* SchemaSql =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS saved_games (name TEXT PRIMARY KEY, data BLOB NOT NULL,"
    " description TEXT NOT NULL, modified INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL,"
    " PRIMARY KEY (board, player));"
    "CREATE TABLE IF NOT EXISTS seeded_boards (board TEXT PRIMARY KEY);";

// The other players every board starts with: names in several scripts, a long one, and one
// player whose profile is gone, so that a board shows every kind of row.
struct SeedPlayer {
    const char* Id;
    const char* Name; // null: no profile
    int64_t Score;
};
constexpr SeedPlayer SeedPlayers[] = {
    {"seed-01", "Alexandria Konstantinopoulou", 60},
    {"seed-02", "佐藤ハルト", 52},
    {"seed-03", "Светлана", 45},
    {"seed-04", "Mateo", 40},
    {"seed-05", "Θεοδώρα", 34},
    {"seed-06", "Nguyễn Văn An", 28},
    {"seed-07", "Ingrid", 22},
    {"seed-08", nullptr, 17},
    {"seed-09", "李明", 12},
    {"seed-10", "Kwame", 8},
    {"seed-11", "Чебурашка", 5},
    {"seed-12", "Ólafur", 3},
};

// Wall-clock time, because saves are dated against copies from other devices; the queue's due
// times use Time::RealTime instead.
int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

LocalGamesClient::LocalGamesClient(const std::filesystem::path& databaseFile) : _databaseFile(databaseFile) {}

// sqlite3_close accepts null, so a client that never opened its database needs no test.
LocalGamesClient::~LocalGamesClient() { sqlite3_close(_db); }

// The handle is mutable so that const readers can open the database too. The players are stored
// after every open, since a database in memory starts empty.
sqlite3* LocalGamesClient::Db() const {
    if (_db) return _db;
    OpenDatabase(_databaseFile.string());
    if (!_db) OpenDatabase(":memory:");
    StorePlayers();
    return _db;
}

void LocalGamesClient::StorePlayers() const {
    // One transaction: on a first start each insert alone would wait for its own sync to disk.
    sqlite3_exec(_db, "BEGIN", nullptr, nullptr, nullptr);
    SqliteStatement(_db, "INSERT OR IGNORE INTO players (id, name) VALUES (?, ?)").Bind(1, PlayerId).Bind(2, PlayerName).Run();
    for (const SeedPlayer& seed : SeedPlayers) {
        if (seed.Name) SqliteStatement(_db, "INSERT OR IGNORE INTO players (id, name) VALUES (?, ?)").Bind(1, seed.Id).Bind(2, seed.Name).Run();
    }
    // A failed COMMIT can leave the transaction open, which autocommit being off shows. Without
    // the rollback, later writes would join that transaction and not be durable on their own.
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK && !sqlite3_get_autocommit(_db)) {
        Log::Write(std::string("Games stand-in: the players could not be stored (") + sqlite3_errmsg(_db) + ")");
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void LocalGamesClient::OpenDatabase(const std::string& location) const {
    if (sqlite3_open_v2(location.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
        sqlite3_exec(_db, SchemaSql, nullptr, nullptr, nullptr) == SQLITE_OK) {
        // When another connection holds the lock, a statement waits up to two seconds before it
        // fails as busy.
        sqlite3_busy_timeout(_db, 2000);
        return;
    }
    // A failed open usually still gives a handle, which holds the error message and has to be
    // closed. The message is therefore read before the close, and the null afterwards is what
    // sends Db on to its fallback.
    Log::Write("Games stand-in: cannot use " + location + " (" + sqlite3_errmsg(_db) + "); keeping it in memory");
    sqlite3_close(_db);
    _db = nullptr;
}

void LocalGamesClient::Post(const char* callName, std::function<void()> completion) {
    // The latency is read when the call is made, so changing it does not move completions already
    // queued.
    _queue.Post(callName, Time::RealTime() + _latency, std::move(completion));
}

void LocalGamesClient::DeliverCompletions() { _queue.DeliverDue(Time::RealTime()); }

void LocalGamesClient::Activate() {}

void LocalGamesClient::Authenticate(SignInCallback done) {
    // The local player is signed in on the device itself: no network wait.
    _queue.Post("Authenticate", Time::RealTime(), [this, done = std::move(done)] {
        // The refusal is read at delivery, unlike the fail flags, which are taken when a call is
        // made. A refused attempt also ends an earlier sign-in.
        _authenticated = !_refuseSignIn;
        done(_authenticated);
    });
}

std::optional<GamesClient::SavedGame> LocalGamesClient::FindSavedGame(const std::string& name) const {
    SqliteStatement select(Db(), "SELECT description, modified FROM saved_games WHERE name = ?");
    select.Bind(1, name);
    if (!select.Step()) return std::nullopt;
    return SavedGame{name, select.Text(0), select.Integer(1)};
}

void LocalGamesClient::OpenSavedGame(const std::string& name, DataSource, ConflictResolution, OpenCallback done) {
    // Taking the flag here ties the failure to this call, whatever is asked before it is
    // delivered. The flag is spent even if the answer turns out to be AuthenticationError.
    const bool fail = std::exchange(_failOpen, false);
    Post("OpenSavedGame", [this, name, fail, done = std::move(done)] {
        if (!_authenticated) return done(RequestStatus::AuthenticationError, SavedGame{name, "", 0});
        if (fail) return done(RequestStatus::NetworkError, SavedGame{name, "", 0});
        // A save that does not exist is still a success: it comes back with an empty description
        // and date 0.
        done(RequestStatus::Success, FindSavedGame(name).value_or(SavedGame{name, "", 0}));
    });
}

void LocalGamesClient::CommitUpdate(const SavedGame& game, const std::string& description, std::vector<uint8_t> bytes,
                                    CommitCallback done) {
    const bool fail = std::exchange(_failCommit, false);
    Post("CommitUpdate", [this, game, description, bytes = std::move(bytes), fail, done = std::move(done)] {
        if (!_authenticated) return done(RequestStatus::AuthenticationError, game);
        if (fail) return done(RequestStatus::NetworkError, game);
        // Most recently saved wins: a copy another device dated later stays, unless it is dated
        // so far ahead that only a clock that ran ahead can have written it; that copy counts as
        // dated now, or it would refuse every commit until the clock caught up.
        const int64_t now = NowMilliseconds();
        // With now at 1,000,000, a stored date of 1,200,000 is kept, being later by less than the
        // tolerance of 300,000. A stored 1,400,000 is overwritten, and so is 1,000,000, since an
        // equal date gives way.
        SqliteStatement upsert(Db(), "INSERT INTO saved_games (name, data, description, modified) VALUES (?, ?, ?, ?)"
                                     " ON CONFLICT (name) DO UPDATE SET data = excluded.data,"
                                     " description = excluded.description, modified = excluded.modified"
                                     " WHERE saved_games.modified <= excluded.modified"
                                     " OR saved_games.modified > excluded.modified + ?");
        if (!upsert.Bind(1, game.Name).BindBlob(2, bytes).Bind(3, description).Bind(4, now).Bind(5, ClockToleranceMs).Run())
            return done(RequestStatus::InternalError, game);
        // Keeping the other copy is no SQL error: the statement succeeds and changes no row.
        // sqlite3_changes speaks of the connection's latest write, so no other write may come
        // between. The conflict answer carries the details of the copy that stayed.
        if (sqlite3_changes(Db()) == 0) return done(RequestStatus::ConflictError, FindSavedGame(game.Name).value_or(game));
        done(RequestStatus::Success, FindSavedGame(game.Name).value_or(game));
    });
}

void LocalGamesClient::ReadBinaryData(const SavedGame& game, ReadCallback done) {
    const bool fail = std::exchange(_failRead, false);
    Post("ReadBinaryData", [this, name = game.Name, fail, done = std::move(done)] {
        if (!_authenticated) return done(RequestStatus::AuthenticationError, {});
        if (fail) return done(RequestStatus::NetworkError, {});
        SqliteStatement select(Db(), "SELECT data FROM saved_games WHERE name = ?");
        select.Bind(1, name);
        // A missing save reads as a success with no bytes, just like an empty one.
        done(RequestStatus::Success, select.Step() ? select.Blob(0) : std::vector<uint8_t>());
    });
}

void LocalGamesClient::WriteCloudCopy(const std::string& name, const CloudCopy& copy) {
    // Replaces the row whatever its date, without the comparison CommitUpdate makes, so a copy can
    // be dated ahead of or behind this device's clock.
    SqliteStatement(Db(), "INSERT OR REPLACE INTO saved_games (name, data, description, modified) VALUES (?, ?, ?, ?)")
        .Bind(1, name)
        .BindBlob(2, Bytes(copy.Text))
        .Bind(3, "Saved on another device")
        .Bind(4, copy.Modified)
        .Run();
}

std::optional<LocalGamesClient::CloudCopy> LocalGamesClient::ReadCloudCopy(const std::string& name) const {
    SqliteStatement select(Db(), "SELECT data, modified FROM saved_games WHERE name = ?");
    select.Bind(1, name);
    if (!select.Step()) return std::nullopt;
    const std::vector<uint8_t> bytes = select.Blob(0);
    return CloudCopy{std::string(bytes.begin(), bytes.end()), select.Integer(1)};
}

void LocalGamesClient::SeedBoard(const std::string& boardId) {
    // The insert is also the test: on a board already marked it is ignored, no row changes and the
    // method returns. The count must be read before the score inserts replace it.
    SqliteStatement mark(Db(), "INSERT OR IGNORE INTO seeded_boards (board) VALUES (?)");
    mark.Bind(1, boardId).Run();
    if (sqlite3_changes(Db()) == 0) return;
    for (const SeedPlayer& seed : SeedPlayers) {
        SqliteStatement(Db(), "INSERT OR IGNORE INTO scores (board, player, value) VALUES (?, ?, ?)")
            .Bind(1, boardId)
            .Bind(2, seed.Id)
            .Bind(3, seed.Score)
            .Run();
    }
}

void LocalGamesClient::ReportScore(int64_t score, const std::string& boardId, ReportCallback done) {
    Post("ReportScore", [this, score, boardId, done = std::move(done)] {
        if (!_authenticated) return done(false);
        // Seeding comes first because Boards lists only marked boards; a score alone would not
        // make its board appear there.
        SeedBoard(boardId);
        // The board keeps each player's best.
        const bool written = SqliteStatement(Db(), "INSERT INTO scores (board, player, value) VALUES (?, ?, ?)"
                                                   " ON CONFLICT (board, player) DO UPDATE SET value = excluded.value"
                                                   " WHERE excluded.value > scores.value")
                                 .Bind(1, boardId)
                                 .Bind(2, PlayerId)
                                 .Bind(3, score)
                                 .Run();
        // A score that is no better still reports true: with 50 stored, 40 changes nothing but the
        // statement succeeds.
        done(written);
    });
}

std::vector<GamesClient::Score> LocalGamesClient::TopScores(const std::string& boardId, int rowCount) const {
    // A rank is one more than the number of strictly higher scores, so ties share it: 60, 52, 52,
    // 45 rank 1, 2, 2, 4. The player id orders the ties, which keeps the rows in the same order
    // from call to call. SQLite takes a negative limit as no limit.
    SqliteStatement select(Db(), "SELECT s.value, s.player, (SELECT COUNT(*) FROM scores b WHERE b.board = s.board"
                                 " AND b.value > s.value) + 1 FROM scores s WHERE s.board = ?"
                                 " ORDER BY s.value DESC, s.player LIMIT ?");
    select.Bind(1, boardId).Bind(2, static_cast<int64_t>(rowCount));
    std::vector<Score> scores;
    while (select.Step()) scores.push_back({select.Integer(0), static_cast<int32_t>(select.Integer(2)), select.Text(1)});
    return scores;
}

std::optional<GamesClient::Score> LocalGamesClient::ScoreOf(const std::string& boardId, const std::string& userId) const {
    // Counts ranks as TopScores does, so a player has the same rank in both, even when too low to
    // be among the rows returned there.
    SqliteStatement select(Db(), "SELECT s.value, (SELECT COUNT(*) FROM scores b WHERE b.board = s.board"
                                 " AND b.value > s.value) + 1 FROM scores s WHERE s.board = ? AND s.player = ?");
    select.Bind(1, boardId).Bind(2, userId);
    if (!select.Step()) return std::nullopt;
    return Score{select.Integer(0), static_cast<int32_t>(select.Integer(1)), userId};
}

void LocalGamesClient::LoadScores(const std::string& boardId, LeaderboardStart, int rowCount, LeaderboardCollection,
                                  LeaderboardTimeSpan, ScoresCallback done) {
    const bool fail = std::exchange(_failScores, false);
    Post("LoadScores", [this, boardId, rowCount, fail, done = std::move(done)] {
        // Being signed out and a forced failure look the same to the caller: a default ScoreData.
        if (!_authenticated || fail) return done(ScoreData{});
        SeedBoard(boardId);
        // The start, collection and time span play no part: rows run from the best score down. The
        // local player's own score travels separately and is empty until one has been reported.
        done(ScoreData{true, TopScores(boardId, rowCount), ScoreOf(boardId, PlayerId)});
    });
}

void LocalGamesClient::LoadUsers(const std::vector<std::string>& userIds, UsersCallback done) {
    Post("LoadUsers", [this, userIds, done = std::move(done)] {
        std::vector<UserProfile> profiles;
        for (const std::string& id : userIds) {
            SqliteStatement select(Db(), "SELECT name FROM players WHERE id = ?");
            select.Bind(1, id);
            // Ids without a profile are left out, so results must be matched by id and not by
            // position: asking for seed-07 and seed-08 gives one profile.
            if (select.Step()) profiles.push_back({id, select.Text(0)});
        }
        done(profiles);
    });
}

void LocalGamesClient::ShowLeaderboardUI(const std::string& boardId) {
    Log::Write("Games stand-in: the service's own screen for board " + boardId + " is not available on the desktop");
}

std::vector<LocalGamesClient::Board> LocalGamesClient::Boards() const {
    std::vector<Board> boards;
    SqliteStatement list(Db(), "SELECT board FROM seeded_boards ORDER BY board");
    while (list.Step()) {
        Board board{list.Text(0), {}};
        // The left join keeps players who have no profile; an inner join would drop seed-08 from
        // every board while still counting it in the ranks of those below.
        SqliteStatement rows(Db(), "SELECT s.player, COALESCE(p.name, ''), s.value, (SELECT COUNT(*) FROM scores b"
                                   " WHERE b.board = s.board AND b.value > s.value) + 1 FROM scores s"
                                   " LEFT JOIN players p ON p.id = s.player WHERE s.board = ?"
                                   " ORDER BY s.value DESC, s.player");
        rows.Bind(1, board.Id);
        while (rows.Step())
            board.Rows.push_back({rows.Text(0), rows.Text(1), rows.Integer(2), static_cast<int32_t>(rows.Integer(3))});
        boards.push_back(std::move(board));
    }
    return boards;
}

} // namespace engine::platform
