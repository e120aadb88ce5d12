#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace gameservices {

// One prepared statement with bound parameters; values from outside never become SQL text.
class SqliteQuery {
public:
    SqliteQuery(sqlite3* db, const char* sql);
    ~SqliteQuery();
    SqliteQuery(const SqliteQuery&) = delete;
    SqliteQuery& operator=(const SqliteQuery&) = delete;

    SqliteQuery& Bind(int index, const std::string& text);
    SqliteQuery& Bind(int index, int64_t value);
    // True while a row is there; throws StorageError on a failure.
    bool Step();
    void Run();
    std::string Text(int column) const;
    int64_t Integer(int column) const;

private:
    sqlite3* _db;
    sqlite3_stmt* _statement = nullptr;
};

} // namespace gameservices
