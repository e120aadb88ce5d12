#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::platform {

// One prepared SQLite statement, finalised with the object. Values are bound by position from 1
// and read by column from 0. A statement that failed to prepare steps as done and reads empty.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& BindBlob(int index, const std::vector<uint8_t>& bytes);

    // True while a row is there to read.
    bool Step();
    // Runs to the end; false when SQLite reported an error.
    bool Run();

    std::string Text(int column) const;
    int64_t Integer(int column) const;
    std::vector<uint8_t> Blob(int column) const;

private:
    sqlite3_stmt* _statement = nullptr;
    int _lastCode = 0;
};

} // namespace engine::platform
