/*
 * Keeps players, saved games and scores in one SQLite file, over a single connection that all
 * threads share. Calls that query or write hold _mutex to their end, so a statement and what is
 * read after it, such as the count of changed rows, belong together. The mutex is not recursive:
 * code that already holds it uses the methods ending in Locked. Statements that must land together
 * go into a Transaction. Migrate has to run before the other calls, as they rely on the schema it
 * brings up.
 */
#include "server/SqliteStorage.h"

#include <sqlite3.h>

#include "server/Migrations.h"
#include "server/SqliteQuery.h"
#include "server/StorageError.h"

namespace gameservices {

namespace {

// Ties a transaction to a scope: anything that throws inside rolls it back.
class Transaction {
public:
    // IMMEDIATE asks for the write lock before anything is read, so no other process can write
    // between a read in the transaction and the write based on it.
    explicit Transaction(sqlite3* db) : _db(db) { sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); }
    ~Transaction() {
        if (!_done) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit() {
        if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw StorageError(std::string("sqlite commit: ") + sqlite3_errmsg(_db));
        // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back, and
        // the connection is not left inside a transaction.
        _done = true;
    }

private:
    sqlite3* _db;
    bool _done = false;
};

} // namespace

SqliteStorage::SqliteStorage(const std::string& file) {
    // NOMUTEX turns off SQLite's own locking of the connection; _mutex does that work here.
    if (sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the reason. The text is copied
        // before the close frees it, and the close is done here because a constructor that throws
        // gets no destructor call.
        const std::string reason = _db ? sqlite3_errmsg(_db) : "out of memory";
        sqlite3_close(_db);
        throw StorageError("cannot open " + file + ": " + reason);
    }
    // A lock held by another process is waited for up to 5 seconds before a statement fails as
    // busy.
    sqlite3_busy_timeout(_db, 5000);
    // WAL: readers in other processes (a backup, a second copy) do not stop the writer. NORMAL
    // sync in WAL loses nothing when the process dies, only at a power cut.
    Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
}

SqliteStorage::~SqliteStorage() { sqlite3_close(_db); }

void SqliteStorage::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // Copied first, because the next line frees SQLite's buffer.
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw StorageError("sqlite: " + message);
    }
}

// The caller holds _mutex. An empty table gives 0.
int SqliteStorage::VersionLocked() {
    SqliteQuery select(_db, "SELECT COALESCE(MAX(version), 0) FROM schema_version");
    return select.Step() ? static_cast<int>(select.Integer(0)) : 0;
}

int SqliteStorage::SchemaVersion() {
    std::lock_guard lock(_mutex);
    return VersionLocked();
}

void SqliteStorage::Migrate() {
    std::lock_guard lock(_mutex);
    Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)");
    // Declared after the lock, so a rollback on a throw runs while the mutex is still held.
    Transaction transaction(_db);
    const int current = VersionLocked();
    for (const Migration& step : Migrations()) {
        // With version 2 recorded, steps 1 and 2 are passed over and step 3 runs and is recorded
        // in the same transaction.
        if (step.Version <= current) continue;
        Exec(step.Sqlite);
        SqliteQuery(_db, "INSERT INTO schema_version (version) VALUES (?)").Bind(1, int64_t{step.Version}).Run();
    }
    transaction.Commit();
}

void SqliteStorage::CreatePlayer(const Player& player, const std::string& tokenHash) {
    std::lock_guard lock(_mutex);
    SqliteQuery(_db, "INSERT INTO players (id, token_hash, name, created_ms) VALUES (?, ?, ?, ?)")
        .Bind(1, player.Id)
        .Bind(2, tokenHash)
        .Bind(3, player.Name)
        .Bind(4, player.CreatedMs)
        .Run();
}

std::optional<Player> SqliteStorage::PlayerByTokenHash(const std::string& tokenHash) {
    std::lock_guard lock(_mutex);
    SqliteQuery select(_db, "SELECT id, name, created_ms, last_report_ms FROM players WHERE token_hash = ?");
    select.Bind(1, tokenHash);
    if (!select.Step()) return std::nullopt;
    return Player{select.Text(0), select.Text(1), select.Integer(2), select.Integer(3)};
}

// An unknown id matches no row, which is not an error.
void SqliteStorage::SetPlayerName(const std::string& playerId, const std::string& name) {
    std::lock_guard lock(_mutex);
    SqliteQuery(_db, "UPDATE players SET name = ? WHERE id = ?").Bind(1, name).Bind(2, playerId).Run();
}

std::vector<ProfileEntry> SqliteStorage::Profiles(const std::vector<std::string>& playerIds) {
    std::lock_guard lock(_mutex);
    std::vector<ProfileEntry> profiles;
    for (const std::string& id : playerIds) {
        SqliteQuery one(_db, "SELECT name FROM players WHERE id = ?");
        one.Bind(1, id);
        // Ids without a player are left out, so the result can be shorter than the request; it
        // keeps the request's order.
        if (one.Step()) profiles.push_back({id, one.Text(0)});
    }
    return profiles;
}

std::optional<SavedGame> SqliteStorage::ReadSavedGameLocked(const std::string& playerId, const std::string& name) {
    SqliteQuery select(_db, "SELECT description, data, modified FROM saved_games WHERE player = ? AND name = ?");
    select.Bind(1, playerId).Bind(2, name);
    if (!select.Step()) return std::nullopt;
    return SavedGame{name, select.Text(0), select.Text(1), select.Integer(2)};
}

std::optional<SavedGame> SqliteStorage::ReadSavedGame(const std::string& playerId, const std::string& name) {
    std::lock_guard lock(_mutex);
    return ReadSavedGameLocked(playerId, name);
}

Storage::WriteOutcome SqliteStorage::WriteSavedGame(const std::string& playerId, const SavedGame& game) {
    std::lock_guard lock(_mutex);
    // One statement both compares and writes. With 2000 stored, an incoming 1999 changes nothing,
    // while 2000 or later replaces the row: a tie goes to the newcomer.
    SqliteQuery(_db, "INSERT INTO saved_games (player, name, description, data, modified) VALUES (?, ?, ?, ?, ?)"
                     " ON CONFLICT (player, name) DO UPDATE SET description = excluded.description,"
                     " data = excluded.data, modified = excluded.modified"
                     " WHERE saved_games.modified <= excluded.modified")
        .Bind(1, playerId)
        .Bind(2, game.Name)
        .Bind(3, game.Description)
        .Bind(4, game.Data)
        .Bind(5, game.Modified)
        .Run();
    // Zero when the WHERE turned the update down. It has to be asked before another write on this
    // connection replaces the count.
    const bool written = sqlite3_changes(_db) > 0;
    return {written, ReadSavedGameLocked(playerId, game.Name).value_or(game)};
}

void SqliteStorage::ReportScore(const std::string& playerId, const std::string& board, int64_t value, int64_t nowMs) {
    std::lock_guard lock(_mutex);
    // The score and the report time change together or not at all.
    Transaction transaction(_db);
    SqliteQuery(_db, "INSERT INTO scores (board, player, value) VALUES (?, ?, ?)"
                     " ON CONFLICT (board, player) DO UPDATE SET value = excluded.value"
                     " WHERE excluded.value > scores.value")
        .Bind(1, board)
        .Bind(2, playerId)
        .Bind(3, value)
        .Run();
    // Runs even when the score was no improvement: reporting 40 over a best of 50 keeps 50 but
    // still moves the time.
    SqliteQuery(_db, "UPDATE players SET last_report_ms = ? WHERE id = ?").Bind(1, nowMs).Bind(2, playerId).Run();
    transaction.Commit();
}

std::vector<BoardEntry> SqliteStorage::TopScores(const std::string& board, int rows) {
    std::lock_guard lock(_mutex);
    // The rank is one more than the number of strictly higher values on the board, so 90, 90, 70
    // rank 1, 1, 3. Ties are ordered by player id, which keeps the cut at LIMIT the same from call
    // to call.
    SqliteQuery select(_db, "SELECT s.player, s.value, (SELECT COUNT(*) FROM scores b WHERE b.board = s.board"
                            " AND b.value > s.value) + 1 FROM scores s WHERE s.board = ?"
                            " ORDER BY s.value DESC, s.player LIMIT ?");
    select.Bind(1, board).Bind(2, int64_t{rows});
    std::vector<BoardEntry> entries;
    while (select.Step()) entries.push_back({select.Text(0), select.Integer(1), select.Integer(2)});
    return entries;
}

std::optional<BoardEntry> SqliteStorage::ScoreOf(const std::string& board, const std::string& playerId) {
    std::lock_guard lock(_mutex);
    // Counts the rank over the whole board as TopScores does, so both agree on a player, even one
    // below the listed rows.
    SqliteQuery select(_db, "SELECT s.value, (SELECT COUNT(*) FROM scores b WHERE b.board = s.board"
                            " AND b.value > s.value) + 1 FROM scores s WHERE s.board = ? AND s.player = ?");
    select.Bind(1, board).Bind(2, playerId);
    if (!select.Step()) return std::nullopt;
    return BoardEntry{playerId, select.Integer(0), select.Integer(1)};
}

} // namespace gameservices
