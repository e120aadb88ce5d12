/*
 * Wraps one prepared SQLite statement: the bind calls return the object so they chain, Step moves
 * from row to row, and the readers copy values out of the current row. Bind before the first Step,
 * since SQLite refuses binds on a statement under way. Nothing here resets it or clears its
 * bindings.
 */
#include "engine/platform/SqliteStatement.h"

#include <sqlite3.h>

namespace engine::platform {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr) != SQLITE_OK) _statement = nullptr;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's view need not
    // outlive it.
    sqlite3_bind_text64(_statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    sqlite3_bind_int64(_statement, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, const std::vector<uint8_t>& bytes) {
    static const uint8_t none = 0;
    sqlite3_bind_blob64(_statement, index, bytes.empty() ? &none : bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    return *this;
}

bool SqliteStatement::Step() {
    if (!_statement) return false;
    _lastCode = sqlite3_step(_statement);
    return _lastCode == SQLITE_ROW;
}

bool SqliteStatement::Run() {
    if (!_statement) return false;
    // Rows are discarded; the code that ended the loop tells completion from an error.
    while (Step()) {
    }
    return _lastCode == SQLITE_DONE;
}

std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // The text call goes first because it may convert the value, and the byte count must describe
    // the converted text.
    return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
}

int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(_statement, column); }

std::vector<uint8_t> SqliteStatement::Blob(int column) const {
    const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(_statement, column));
    return bytes ? std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(_statement, column)) : std::vector<uint8_t>();
}

} // namespace engine::platform
