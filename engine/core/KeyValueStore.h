#pragma once

#include <filesystem>
#include <functional>
#include <map>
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
    // Opens or creates the database at path. Only a file that fails SQLite's integrity check (or
    // is empty) is moved aside and a fresh one started. A file or folder that can be read but not
    // written is read, and every change waits in memory as on a full disk. Any other failure (a
    // full disk, a permission, a lock, a table of another shape) leaves the file alone: this run
    // keeps its settings in memory and the next start tries the file again. Each is logged in
    // one line.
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

    // A string holding a NUL is unreadable like a value of an unknown kind: not shortened.
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // The stored string, or nothing when the key holds no readable string.
    std::optional<std::string> FindString(std::string_view key);
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    // A readable value of any type.
    bool HasKey(std::string_view key);
    // An entry at all, also one whose value cannot be read.
    bool HasEntry(std::string_view key);
    // Copies the entry of from to the key to exactly as stored, readable or not.
    void CopyEntry(std::string_view from, std::string_view to);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes what failed to be written before, then checkpoints the journal into the file.
    void Flush();

    // A change that could not reach the file (a full disk) is kept here and written with the
    // next write that succeeds; the first failure is logged, later ones are not.
    bool HasUnwrittenChanges() const { return _unwritten.DeletedAll || !_unwritten.Changes.empty(); }

    // Every entry in key order (byte order of the keys).
    std::vector<Entry> Entries();

    // The file this store was opened for, also when it fell back to memory; empty for a store
    // made in memory.
    const std::filesystem::path& FilePath() const { return _path; }

    // The open database, for tables of the game's own beside the entries; valid until Open.
    sqlite3* Connection() const { return _db; }

private:
    using Value = std::variant<std::string, int, float>;

    struct OpenFailure {
        std::string Reason;
        bool Corrupt = false; // failed the integrity check: the only case that moves the file
    };
    // Immutable: read-only and as the file stands, with no journal beside it, for a file or
    // folder that may not be written. A journal left by a run that was killed is read by the
    // next start that may write.
    enum class Access { ReadWrite, Immutable };

    // Changes waiting for a write that succeeds; a null value is a deletion.
    struct Unwritten {
        std::map<std::string, std::optional<Value>, std::less<>> Changes;
        bool DeletedAll = false;
    };

    std::optional<OpenFailure> OpenDatabase(const std::string& location, Access access);
    void OpenInMemory();
    void Close();
    // Nothing for a missing key; a null value for an entry that cannot be read.
    std::optional<std::optional<Value>> Lookup(std::string_view key);
    std::optional<Value> Read(std::string_view key);
    void Change(std::string_view key, std::optional<Value> value);
    // Writes every unwritten change in one transaction; on failure keeps them and logs once.
    void WriteUnwritten();

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;
    sqlite3_stmt* _selectAll = nullptr;
    sqlite3_stmt* _copy = nullptr;
    std::filesystem::path _path;
    std::string _location;
    Unwritten _unwritten;
    bool _writeFailureLogged = false;
};

} // namespace engine
