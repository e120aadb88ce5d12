/*
 * Writes finished games to an SQLite table and reads them back as a list or as totals. Each public
 * call gets the store's connection from Database, which creates the table if needed, then takes a
 * statement from Prepare, binds its values and steps it. A null connection or statement ends the
 * call early with an empty result. Row ids decide which games are newest, while the stored ticks
 * decide which ones Since counts.
 */
#include "progress/GameHistory.h"

#include <memory>

#include <sqlite3.h>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"

namespace UITemplate {

namespace {

// Lets the smart pointer finalise a statement on every way out, including the early returns.
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// The store's database with the history table in it, or null (logged).
sqlite3* Database() {
    sqlite3* db = engine::KeyValueStore::Current().Connection();
    if (!db) return nullptr;
    char* error = nullptr;
    const int code = sqlite3_exec(db,
                                  "CREATE TABLE IF NOT EXISTS history (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                  "played INTEGER NOT NULL, mode TEXT NOT NULL, score INTEGER NOT NULL, "
                                  "mistakes INTEGER NOT NULL, largest_grid INTEGER NOT NULL)",
                                  nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        engine::Log::Write(std::string("History table unavailable: ") + (error ? error : sqlite3_errstr(code)));
        // SQLite allocated the message, so it has to be released with sqlite3_free, which accepts
        // null.
        sqlite3_free(error);
        return nullptr;
    }
    return db;
}

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    // A failed prepare leaves raw null, so the returned pointer tests false and callers stop
    // there.
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        engine::Log::Write(std::string("History statement failed: ") + sqlite3_errmsg(db));
    return Statement(raw);
}

void Run(sqlite3* db, const Statement& statement) {
    // SQLITE_DONE means success for statements without result rows; a SELECT that returned a row
    // would be logged here as a failure.
    if (statement && sqlite3_step(statement.get()) != SQLITE_DONE)
        engine::Log::Write(std::string("History not written: ") + sqlite3_errmsg(db));
}

} // namespace

void GameHistory::Record(const HistoryEntry& entry) {
    sqlite3* db = Database();
    if (!db) return;
    const Statement insert = Prepare(
        db, "INSERT INTO history (played, mode, score, mistakes, largest_grid) VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!insert) return;
    sqlite3_bind_int64(insert.get(), 1, entry.Date.Ticks());
    sqlite3_bind_text(insert.get(), 2, entry.Mode.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert.get(), 3, entry.Score);
    sqlite3_bind_int(insert.get(), 4, entry.Mistakes);
    sqlite3_bind_int(insert.get(), 5, entry.LargestGrid);
    Run(db, insert);
    // Trims by id and not by date, so setting the clock back does not make a new game count as
    // old. With ids 1 to 1001, the subquery keeps 2 to 1001 and row 1 is deleted.
    const Statement trim =
        Prepare(db, "DELETE FROM history WHERE id NOT IN (SELECT id FROM history ORDER BY id DESC LIMIT ?1)");
    if (!trim) return;
    sqlite3_bind_int(trim.get(), 1, Capacity);
    Run(db, trim);
}

std::vector<HistoryEntry> GameHistory::Latest(int count) {
    std::vector<HistoryEntry> entries;
    sqlite3* db = Database();
    if (!db) return entries;
    const Statement select = Prepare(
        db, "SELECT played, mode, score, mistakes, largest_grid FROM history ORDER BY id DESC LIMIT ?1");
    if (!select) return entries;
    sqlite3_bind_int(select.get(), 1, count);
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        // Result columns count from 0, although bound parameters count from 1. The text pointer is
        // valid only until the next step, so the entry takes a copy.
        const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
        entries.push_back({DateTime(sqlite3_column_int64(select.get(), 0), DateTimeKind::Local), mode ? mode : "",
                           sqlite3_column_int(select.get(), 2), sqlite3_column_int(select.get(), 3),
                           sqlite3_column_int(select.get(), 4)});
    }
    return entries;
}

GameHistory::Summary GameHistory::Since(DateTime from) {
    Summary summary;
    sqlite3* db = Database();
    if (!db) return summary;
    // An aggregate without GROUP BY gives one row even when no game matches; COALESCE then turns
    // the null maximum and average into 0.
    const Statement select =
        Prepare(db, "SELECT COUNT(*), COALESCE(MAX(score), 0), COALESCE(AVG(score), 0) FROM history WHERE played >= ?1");
    if (!select) return summary;
    sqlite3_bind_int64(select.get(), 1, from.Ticks());
    if (sqlite3_step(select.get()) == SQLITE_ROW) {
        summary.Games = sqlite3_column_int(select.get(), 0);
        summary.Best = sqlite3_column_int(select.get(), 1);
        summary.Average = static_cast<float>(sqlite3_column_double(select.get(), 2));
    }
    return summary;
}

} // namespace UITemplate
