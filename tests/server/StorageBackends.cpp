/*
 * Gives the tests an empty, migrated store and a way to look into it that bypasses the storage
 * code. Backends names the kinds to run; FreshStorage clears or creates the database, opens and
 * migrates it, and its helpers run SQL over short-lived connections of their own. SQLite gets a
 * new folder per store, while PostgreSQL stores use the one database from the environment, so a
 * second one would wipe the tables of a first still in use.
 */
#include "tests/server/StorageBackends.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "server/OpenStorage.h"

namespace servicetests {

namespace {

const char* PostgresUrl() { return std::getenv("TORSIGRID_TEST_POSTGRES"); }

// Runs SQL written by the test itself (no outside values) on a connection of its own.
void PostgresExec(const std::string& sql) {
    // A failed connection needs no check of its own: PQexec then gives a null result, whose status
    // is an error. The message is copied before PQfinish frees it.
    PGconn* connection = PQconnectdb(PostgresUrl());
    PGresult* result = PQexec(connection, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string error = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!ok) throw std::runtime_error("postgresql: " + error);
}

void SqliteExec(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The store may have this file open too, so wait up to five seconds for a lock instead of
    // failing at once.
    sqlite3_busy_timeout(db, 5000);
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK) throw std::runtime_error("sqlite: " + message);
}

} // namespace

std::vector<std::string> Backends() {
    std::vector<std::string> backends{"sqlite"};
    // A variable that is set but empty counts as unset.
    if (PostgresUrl() && *PostgresUrl()) backends.push_back("postgresql");
    return backends;
}

FreshStorage::FreshStorage(const std::string& backend) : _backend(backend) {
    if (backend == "postgresql") {
        _database = PostgresUrl();
        // schema_version goes too, so that Migrate starts from nothing; IF EXISTS covers the first
        // run, and the SET silences its notices.
        PostgresExec("SET client_min_messages = warning; DROP TABLE IF EXISTS scores, saved_games, players, schema_version");
    } else {
        std::random_device random;
        _folder = std::filesystem::temp_directory_path() / ("torsigrid-services-" + std::to_string(random()));
        std::filesystem::create_directories(_folder);
        _database = (_folder / "players.sqlite3").string();
    }
    _storage = gameservices::OpenStorage(_database, 4);
    _storage->Migrate();
}

FreshStorage::~FreshStorage() {
    // Closes the database before its folder is deleted. With PostgreSQL _folder stays empty and
    // nothing is removed here.
    _storage.reset();
    if (!_folder.empty()) std::filesystem::remove_all(_folder);
}

void FreshStorage::SeedScores(const std::string& board, int count) {
    const std::string n = std::to_string(count);
    // For a count of 3 both statements write seed-0 with 2, seed-1 with 1 and seed-2 with 0. Rows
    // go to scores alone, not to players.
    if (_backend == "postgresql") {
        PostgresExec("INSERT INTO scores (board, player, value) SELECT '" + board + "', 'seed-' || i, " + n +
                     " - 1 - i FROM generate_series(0, " + n + " - 1) AS i");
    } else {
        SqliteExec(_database, "WITH RECURSIVE i(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM i WHERE k < " + n +
                                  " - 1) INSERT INTO scores (board, player, value) SELECT '" + board +
                                  "', 'seed-' || k, " + n + " - 1 - k FROM i");
    }
}

void FreshStorage::Exec(const std::string& sql) {
    if (_backend == "postgresql") PostgresExec(sql);
    else SqliteExec(_database, sql);
}

// -1 marks a failed query, so it cannot pass for an empty table.
int64_t FreshStorage::Rows(const std::string& table) {
    const std::string sql = "SELECT COUNT(*) FROM " + table;
    if (_backend == "postgresql") {
        PGconn* connection = PQconnectdb(PostgresUrl());
        PGresult* result = PQexec(connection, sql.c_str());
        const int64_t rows = PQresultStatus(result) == PGRES_TUPLES_OK ? std::stoll(PQgetvalue(result, 0, 0)) : -1;
        PQclear(result);
        PQfinish(connection);
        return rows;
    }
    sqlite3* db = nullptr;
    sqlite3_open(_database.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
    const int64_t rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

} // namespace servicetests
