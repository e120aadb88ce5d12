/*
 * Takes one SQL statement through SQLite's prepare, bind, step and finalize, turning a failed
 * prepare or step into StorageError. Parameters count from 1 and result columns from 0; columns
 * may be read only after a Step that gave true.
 */
#include "server/SqliteQuery.h"

#include <sqlite3.h>

#include "server/StorageError.h"

namespace gameservices {

SqliteQuery::SqliteQuery(sqlite3* db, const char* sql) : _db(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK)
        throw StorageError(std::string("sqlite prepare: ") + sqlite3_errmsg(db));
}

SqliteQuery::~SqliteQuery() { sqlite3_finalize(_statement); }

SqliteQuery& SqliteQuery::Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so a temporary string may be
    // bound.
    sqlite3_bind_text(_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteQuery& SqliteQuery::Bind(int index, int64_t value) {
    sqlite3_bind_int64(_statement, index, value);
    return *this;
}

bool SqliteQuery::Step() {
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    throw StorageError(std::string("sqlite step: ") + sqlite3_errmsg(_db));
}

void SqliteQuery::Run() {
    while (Step()) {
    }
}

std::string SqliteQuery::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The length comes from SQLite, not from a terminating zero, so text with zeros inside comes
    // back whole. A NULL column gives an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : std::string();
}

int64_t SqliteQuery::Integer(int column) const { return sqlite3_column_int64(_statement, column); }

} // namespace gameservices
