#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Settings and save text: strings, 32-bit integers and floats under string keys, in SQLite.
// Typed like a phone's preferences store: a Get of another type than the stored one returns the
// default, and a Set replaces both the value and its type. Every Set and Delete is committed at
// once, so it survives the process being killed; Flush also checkpoints the journal into the
// database file. Used from the main thread only.
class KeyValueStore {
public:
    // The numbers are stored in the database file.
    enum class ValueType { String = 0, Int = 1, Float = 2 };

    struct Entry {
        std::string Key;
        ValueType Type;
        std::string Value; // as text; floats in their shortest exact form
        bool operator==(const Entry&) const = default;
    };

    // An in-memory store, gone with the process.
    KeyValueStore();
    // Opens or creates the database at path. A file that cannot be used is moved aside and a
    // fresh one started; if even that fails the store lives in memory. Both are logged.
    explicit KeyValueStore(const std::filesystem::path& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The process-wide store; in memory until Open is called. Open invalidates references
    // taken from Current() before it.
    static KeyValueStore& Current();
    static void Open(const std::filesystem::path& path);
    // Closes the process-wide store (every write has already reached it); the next Current() is
    // a fresh one in memory.
    static void Reset();

    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    void Flush();

    // Every entry in key order (byte order of the keys).
    std::vector<Entry> Entries();

private:
    using Value = std::variant<std::string, int, float>;

    struct OpenFailure {
        std::string Reason;
        bool LeaveInPlace = false; // locked or write-protected: the file itself may be fine
    };

    std::optional<OpenFailure> OpenDatabase(const std::string& location);
    void OpenInMemory();
    void Close();
    std::optional<Value> Read(std::string_view key);
    void Write(std::string_view key, const Value& value);
    void RunKeyStatement(sqlite3_stmt* statement, std::string_view key, const char* action);

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    sqlite3_stmt* _selectAll = nullptr;
    std::string _location;
};

} // namespace engine
