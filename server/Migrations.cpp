/*
 * Supplies the ordered SQL steps that build the players, saved_games and scores tables.
 * PostgresStorage::Migrate walks the list and runs the Postgres text of each step whose version is
 * above the highest one recorded in the database.
 */
#include "server/Migrations.h"

namespace gameservices {

namespace {

// Versions must rise down the list, because steps run in list order. Times are BIGINT for
// PostgreSQL, whose INTEGER has 32 bits and cannot hold milliseconds since 1970; SQLite's INTEGER
// holds 64.
constexpr Migration Steps[] = {
    {1,
     "CREATE TABLE players (id TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL,"
     " created_ms INTEGER NOT NULL, last_report_ms INTEGER NOT NULL DEFAULT 0);"
     "CREATE TABLE saved_games (player TEXT NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,"
     " data TEXT NOT NULL, modified INTEGER NOT NULL, PRIMARY KEY (player, name));",
     "CREATE TABLE players (id TEXT PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, name TEXT NOT NULL,"
     " created_ms BIGINT NOT NULL, last_report_ms BIGINT NOT NULL DEFAULT 0);"
     "CREATE TABLE saved_games (player TEXT NOT NULL, name TEXT NOT NULL, description TEXT NOT NULL,"
     " data TEXT NOT NULL, modified BIGINT NOT NULL, PRIMARY KEY (player, name));"},
    // A rank is a count along this index: the scores of one board above a value.
    {2,
     "CREATE TABLE scores (board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT NULL,"
     " PRIMARY KEY (board, player));"
     "CREATE INDEX scores_by_rank ON scores (board, value DESC);",
     "CREATE TABLE scores (board TEXT NOT NULL, player TEXT NOT NULL, value BIGINT NOT NULL,"
     " PRIMARY KEY (board, player));"
     "CREATE INDEX scores_by_rank ON scores (board, value DESC);"},
};

} // namespace

std::span<const Migration> Migrations() { return Steps; }

} // namespace gameservices
