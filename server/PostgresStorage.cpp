/*
 * Keeps players, saved games and scores in PostgreSQL through libpq. Each operation takes a Lease,
 * which borrows a pooled connection and returns it on destruction, and runs its SQL through
 * Lease::Query, where a failed statement becomes a StorageError. The pool is a list of idle
 * connections plus a count of opened ones, both guarded by one mutex. Migrate has to run before
 * the operations that use the tables.
 */
#include "server/PostgresStorage.h"

#include <libpq-fe.h>

#include "server/Migrations.h"
#include "server/StorageError.h"

namespace gameservices {

namespace {

// Taken by every server copy that migrates, so two copies starting together migrate once.
constexpr const char* MigrationLockSql = "SELECT pg_advisory_xact_lock(7243100)";

// Query asks for text results, so numbers arrive as decimal digits and are parsed here. A NULL
// column would arrive as an empty string, on which stoll throws.
int64_t Integer(pg_result* result, int row, int column) { return std::stoll(PQgetvalue(result, row, column)); }
std::string Text(pg_result* result, int row, int column) {
    return std::string(PQgetvalue(result, row, column), static_cast<size_t>(PQgetlength(result, row, column)));
}

} // namespace

void PostgresStorage::ResultDeleter::operator()(pg_result* result) const { PQclear(result); }

// A pool size below 1 is raised to 1; with no slot at all, Borrow would wait forever.
PostgresStorage::PostgresStorage(const std::string& connectionString, int poolSize)
    : _connectionString(connectionString), _poolSize(poolSize < 1 ? 1 : poolSize) {
    // Fails at start, not at the first request, when the database cannot be reached.
    _opened = 1;
    // The connection is counted before it exists, as in Borrow, because GiveBack lowers the count
    // if the link turns out broken.
    GiveBack(Connect());
}

PostgresStorage::~PostgresStorage() {
    for (pg_conn* connection : _idle) PQfinish(connection);
}

pg_conn* PostgresStorage::Connect() {
    pg_conn* connection = PQconnectdb(_connectionString.c_str());
    if (PQstatus(connection) != CONNECTION_OK) {
        // libpq's message names the host and the reason, never the password.
        const std::string reason = PQerrorMessage(connection);
        // The message belongs to the connection, so it is copied before PQfinish frees it. libpq
        // wants PQfinish even after a failed connect.
        PQfinish(connection);
        throw StorageError("cannot connect to PostgreSQL: " + reason);
    }
    // Notices ("already exists, skipping") are no news to the server's log.
    PQclear(PQexec(connection, "SET client_min_messages = warning"));
    return connection;
}

// Hands out an idle connection, or opens a new one while fewer than _poolSize are open, or else
// waits. With a pool of 2 and both lent out, a third thread sleeps until GiveBack signals.
pg_conn* PostgresStorage::Borrow() {
    {
        std::unique_lock lock(_mutex);
        _returned.wait(lock, [this] { return !_idle.empty() || _opened < _poolSize; });
        if (!_idle.empty()) {
            pg_conn* connection = _idle.back();
            _idle.pop_back();
            return connection;
        }
        ++_opened; // the slot is held while connecting
    }
    // Connecting can take long, so it happens outside the lock and other threads can go on
    // borrowing and returning. On failure the reserved slot is released and one waiter is woken to
    // try it.
    try {
        return Connect();
    } catch (...) {
        {
            std::lock_guard lock(_mutex);
            --_opened;
        }
        _returned.notify_one();
        throw;
    }
}

void PostgresStorage::GiveBack(pg_conn* connection) {
    {
        std::lock_guard lock(_mutex);
        if (PQstatus(connection) == CONNECTION_OK) {
            _idle.push_back(connection);
        } else {
            // A broken link is dropped; the next borrower opens a fresh one.
            PQfinish(connection);
            --_opened;
        }
    }
    // Signalled in both cases: a waiter can use either the returned connection or the slot that a
    // dropped one has freed.
    _returned.notify_one();
}

PostgresStorage::Lease::Lease(PostgresStorage& owner) : _owner(owner), _connection(owner.Borrow()) {}

PostgresStorage::Lease::~Lease() { _owner.GiveBack(_connection); }

// Without parameters the text goes through PQexec, which accepts several statements separated by
// semicolons, as the migration steps need. PQexecParams takes just one. Parameters are passed as C
// strings, so a value ends at its first NUL, and the pointers stay valid because the caller's list
// outlives the call.
PostgresStorage::Result PostgresStorage::Lease::Query(const char* sql, std::initializer_list<std::string> parameters) {
    std::vector<const char*> values;
    for (const std::string& parameter : parameters) values.push_back(parameter.c_str());
    Result result(parameters.size() == 0 ? PQexec(_connection, sql)
                                         : PQexecParams(_connection, sql, static_cast<int>(values.size()), nullptr,
                                                        values.data(), nullptr, nullptr, 0));
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw StorageError(std::string("postgresql: ") + PQerrorMessage(_connection));
    return result;
}

void PostgresStorage::Migrate() {
    // One lease serves the whole migration, because the transaction and its advisory lock belong
    // to a single connection.
    Lease lease(*this);
    lease.Query("BEGIN");
    // The steps and their version rows commit together, so schema_version never names a step whose
    // tables are missing.
    try {
        lease.Query(MigrationLockSql);
        lease.Query("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY)");
        // Read only after the lock is held: a second copy that waited here then sees the versions
        // the first one committed. With version 1 recorded, step 1 is skipped and step 2 runs.
        const Result current = lease.Query("SELECT COALESCE(MAX(version), 0) FROM schema_version");
        const int64_t version = Integer(current.get(), 0, 0);
        for (const Migration& step : Migrations()) {
            if (step.Version <= version) continue;
            lease.Query(step.Postgres);
            lease.Query("INSERT INTO schema_version (version) VALUES ($1)", {std::to_string(step.Version)});
        }
        lease.Query("COMMIT");
    } catch (...) {
        lease.Query("ROLLBACK");
        throw;
    }
}

int PostgresStorage::SchemaVersion() {
    Lease lease(*this);
    const Result result = lease.Query("SELECT COALESCE(MAX(version), 0) FROM schema_version");
    return static_cast<int>(Integer(result.get(), 0, 0));
}

void PostgresStorage::CreatePlayer(const Player& player, const std::string& tokenHash) {
    Lease lease(*this);
    lease.Query("INSERT INTO players (id, token_hash, name, created_ms) VALUES ($1, $2, $3, $4)",
                {player.Id, tokenHash, player.Name, std::to_string(player.CreatedMs)});
}

std::optional<Player> PostgresStorage::PlayerByTokenHash(const std::string& tokenHash) {
    Lease lease(*this);
    const Result result =
        lease.Query("SELECT id, name, created_ms, last_report_ms FROM players WHERE token_hash = $1", {tokenHash});
    // An unknown hash is an ordinary result, not an error; ServiceApi::Guarded answers it with
    // 401.
    if (PQntuples(result.get()) == 0) return std::nullopt;
    pg_result* r = result.get();
    return Player{Text(r, 0, 0), Text(r, 0, 1), Integer(r, 0, 2), Integer(r, 0, 3)};
}

void PostgresStorage::SetPlayerName(const std::string& playerId, const std::string& name) {
    Lease lease(*this);
    lease.Query("UPDATE players SET name = $1 WHERE id = $2", {name, playerId});
}

// Entries follow the order of the ids asked for. An unknown id is left out, and a repeated id
// gives a repeated entry.
std::vector<ProfileEntry> PostgresStorage::Profiles(const std::vector<std::string>& playerIds) {
    Lease lease(*this);
    std::vector<ProfileEntry> profiles;
    for (const std::string& id : playerIds) {
        const Result result = lease.Query("SELECT name FROM players WHERE id = $1", {id});
        if (PQntuples(result.get()) > 0) profiles.push_back({id, Text(result.get(), 0, 0)});
    }
    return profiles;
}

std::optional<SavedGame> PostgresStorage::ReadSavedGame(const std::string& playerId, const std::string& name) {
    Lease lease(*this);
    const Result result = lease.Query(
        "SELECT description, data, modified FROM saved_games WHERE player = $1 AND name = $2", {playerId, name});
    if (PQntuples(result.get()) == 0) return std::nullopt;
    pg_result* r = result.get();
    return SavedGame{name, Text(r, 0, 0), Text(r, 0, 1), Integer(r, 0, 2)};
}

Storage::WriteOutcome PostgresStorage::WriteSavedGame(const std::string& playerId, const SavedGame& game) {
    bool written = false;
    {
        Lease lease(*this);
        // RETURNING yields a row only when something was inserted or updated. If the stored copy
        // has modified 200, an incoming 150 gives no row and the stored copy goes back to the
        // caller; an incoming 200 overwrites it.
        const Result result = lease.Query(
            "INSERT INTO saved_games (player, name, description, data, modified) VALUES ($1, $2, $3, $4, $5)"
            " ON CONFLICT (player, name) DO UPDATE SET description = excluded.description,"
            " data = excluded.data, modified = excluded.modified"
            " WHERE saved_games.modified <= excluded.modified RETURNING 1",
            {playerId, game.Name, game.Description, game.Data, std::to_string(game.Modified)});
        written = PQntuples(result.get()) > 0;
    }
    return {written, ReadSavedGame(playerId, game.Name).value_or(game)};
}

void PostgresStorage::ReportScore(const std::string& playerId, const std::string& board, int64_t value, int64_t nowMs) {
    // PostgreSQL runs the WITH part although the UPDATE never reads it. With a best of 500, a
    // report of 300 leaves the score as it is but still moves last_report_ms.
    Lease lease(*this);
    // One statement, so the best and the report's time change together.
    lease.Query("WITH best AS (INSERT INTO scores (board, player, value) VALUES ($2, $1, $3)"
                " ON CONFLICT (board, player) DO UPDATE SET value = excluded.value"
                " WHERE excluded.value > scores.value)"
                " UPDATE players SET last_report_ms = $4 WHERE id = $1",
                {playerId, board, std::to_string(value), std::to_string(nowMs)});
}

// A rank is one more than the number of higher scores, so equal scores share it: 90, 80, 80, 70
// rank 1, 2, 2, 4. The player id orders equal scores, which keeps the rows stable between calls.
std::vector<BoardEntry> PostgresStorage::TopScores(const std::string& board, int rows) {
    Lease lease(*this);
    const Result result =
        lease.Query("SELECT s.player, s.value, (SELECT COUNT(*) FROM scores b WHERE b.board = s.board"
                    " AND b.value > s.value) + 1 FROM scores s WHERE s.board = $1"
                    " ORDER BY s.value DESC, s.player LIMIT $2",
                    {board, std::to_string(rows)});
    std::vector<BoardEntry> entries;
    pg_result* r = result.get();
    for (int row = 0; row < PQntuples(r); ++row) entries.push_back({Text(r, row, 0), Integer(r, row, 1), Integer(r, row, 2)});
    return entries;
}

// Uses the same rank formula as TopScores, so a player's own entry agrees with the board's rows.
std::optional<BoardEntry> PostgresStorage::ScoreOf(const std::string& board, const std::string& playerId) {
    Lease lease(*this);
    const Result result =
        lease.Query("SELECT s.value, (SELECT COUNT(*) FROM scores b WHERE b.board = s.board"
                    " AND b.value > s.value) + 1 FROM scores s WHERE s.board = $1 AND s.player = $2",
                    {board, playerId});
    if (PQntuples(result.get()) == 0) return std::nullopt;
    return BoardEntry{playerId, Integer(result.get(), 0, 0), Integer(result.get(), 0, 1)};
}

} // namespace gameservices
