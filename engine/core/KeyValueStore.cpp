/*
 * Keeps text, int and float settings in one SQLite table, and falls back to a database in memory
 * when the file cannot be used. A change first joins _unwritten, then the whole backlog is written
 * in one transaction; if that fails, the backlog stays for the next attempt. Reads look in
 * _unwritten before the table, so they see a change whether or not it reached the database.
 * Opening checks the file first, and a damaged one is renamed and replaced. One process-wide store
 * is shared through Current.
 */
#include "engine/core/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/math/FloatText.h"

#include <climits>
#include <ctime>
#include <memory>
#include <sqlite3.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// SQLite's own name for a database without a file; comparing against it skips the steps that only
// make sense for a file.
constexpr const char* InMemoryLocation = ":memory:";
// How long SQLite keeps retrying when another connection holds a lock, before a statement fails as
// busy.
constexpr int BusyTimeoutMilliseconds = 2000;

// The value column has no declared type, so SQLite converts nothing on the way in: the text "12"
// stays text and Decode can compare the storage class with the type tag.
constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type INTEGER, value)";

struct Column {
    std::string_view Name;
    std::string_view Type;
    bool PrimaryKey;
};
// Must describe the same columns as CreateTableSql, or the store would reject the tables it
// creates itself. A column declared without a type is reported with an empty one.
constexpr Column ExpectedColumns[] = {
    {"key", "TEXT", true}, {"type", "INTEGER", false}, {"value", "", false}};

std::string Text(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its length. Taking the length from SQLite keeps embedded NUL characters, which Decode looks
    // for.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view need not outlive this call.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_TRANSIENT, SQLITE_UTF8);
}

// What SQLite says of a file that is not a database or whose pages do not hold together.
// Runs a statement that returns no rows and readies it for the next use.
bool StepOnce(sqlite3_stmt* statement) {
    // The result is taken before the reset, and the reset happens on failure too: SQLite refuses
    // new bindings on a statement that was stepped and not reset.
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

bool IsCorruption(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Code is the last prepare or step result, so after a success it is SQLITE_ROW or SQLITE_DONE, not
// SQLITE_OK. Test FirstCell to learn whether the statement worked.
struct QueryResult {
    std::optional<std::string> FirstCell; // nullopt when the statement failed
    int Code = SQLITE_OK;
};

// Runs a fixed statement and returns the first column of its first row ("" when no row).
QueryResult Query(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    QueryResult result;
    result.Code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (result.Code != SQLITE_OK) return result;
    result.Code = sqlite3_step(statement);
    if (result.Code == SQLITE_ROW) result.FirstCell = Text(statement, 0);
    else if (result.Code == SQLITE_DONE) result.FirstCell = std::string();
    sqlite3_finalize(statement);
    return result;
}

// True when the entries table is absent (a new file) or has exactly the expected columns.
bool HasUsableShape(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(entries)", -1, &statement, nullptr) != SQLITE_OK)
        return false;
    std::size_t count = 0;
    bool matches = true;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // A fourth column already means another shape. The check also keeps the index below within
        // ExpectedColumns.
        if (count >= std::size(ExpectedColumns)) {
            matches = false;
            break;
        }
        const Column& expected = ExpectedColumns[count++];
        // In a table_info row, column 1 is the name, 2 the declared type and 5 the position in the
        // primary key, which is 0 for a column outside it.
        matches = matches && Text(statement, 1) == expected.Name &&
                  Text(statement, 2) == expected.Type &&
                  (sqlite3_column_int(statement, 5) != 0) == expected.PrimaryKey;
    }
    sqlite3_finalize(statement);
    return matches && (count == 0 || count == std::size(ExpectedColumns));
}

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Looks at the link itself rather than its target, so a dangling symbolic link still counts as a
// name that is taken.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// Opened for writing, a file that may not be written gets a journal index of its own mode beside
// it, which would keep the store read-only after the file is writable again; a folder that may
// not be written cannot take one at all.
bool WritableWhereItIs(const std::filesystem::path& file) {
    std::error_code error;
    // A missing file counts as writable, so that the read-write open gets its chance to create it.
    if (!std::filesystem::exists(file, error)) return true;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return ::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

bool HasTable(sqlite3* db) {
    const QueryResult found = Query(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
    return found.FirstCell && !found.FirstCell->empty();
}

// The file read as it stands: no journal index is made and no lock is taken.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // These three characters have a meaning in a URI and would cut the path short or change
        // it. A '?' is 0x3F, so "a?b" becomes "file:a%3Fb?immutable=1".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char Hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += Hex[static_cast<unsigned char>(c) >> 4];
            uri += Hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

bool IsEmptyFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0 && !error;
}

// Tells whether a journal still holds data: an empty database file beside a filled "-wal" is not
// treated as lost, since its content may still be in the journal.
bool HasContent(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return !error && size > 0;
}

// The empty suffix stands for the database file itself. It comes first, so when its rename fails
// in MoveAside, the journal files are still beside it.
constexpr const char* CompanionSuffixes[] = {"", "-wal", "-shm"};

bool AnyFileExists(const std::string& base) {
    for (const char* suffix : CompanionSuffixes)
        if (Exists(base + suffix)) return true;
    return false;
}

// Renames the database and its journal files to <name>.corrupt-<UTC time>, keeping the journal
// suffixes so the moved copy still opens with its journal. Never overwrites an earlier copy.
std::optional<std::string> MoveAside(const std::filesystem::path& path, std::error_code& error) {
    const std::string stamped = path.string() + ".corrupt-" + UtcTimestamp();
    std::string target = stamped;
    // The name must be free for all three suffixes, or a journal could land beside another copy's
    // database. A second move within the same second gets "-2" at the end, the next "-3".
    for (int attempt = 2; AnyFileExists(target); ++attempt)
        target = stamped + "-" + std::to_string(attempt);
    for (const char* suffix : CompanionSuffixes) {
        const std::string source = path.string() + suffix;
        if (!Exists(source)) continue;
        std::filesystem::rename(source, target + suffix, error);
        if (error) return std::nullopt;
    }
    return target;
}

} // namespace

KeyValueStore::KeyValueStore() {
    OpenInMemory();
}

// Tries the file, then a fresh file after moving a damaged one aside, then memory. Every path ends
// in an open attempt and a log line for each fallback, so the caller gets a usable object and no
// error to handle.
KeyValueStore::KeyValueStore(const std::filesystem::path& path) : _path(path) {
    const std::string shown = path.string();
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Log::Write("Key-value store folder " + path.parent_path().string() +
                   " could not be created (" + error.message() + "); keeping settings in memory");
        OpenInMemory();
        return;
    }
    // A file or folder that may not be written is opened immutable; changes then stay in
    // _unwritten and are gone when the store is destroyed.
    std::optional<OpenFailure> failure = OpenDatabase(shown, WritableWhereItIs(path) ? Access::ReadWrite : Access::Immutable);
    if (!failure) return;
    // Only a verdict of damage on a file that is there leads to a move. A lock, a missing
    // permission or a table of another shape leaves the file alone, because a later start may be
    // able to read it.
    if (!failure->Corrupt || !AnyFileExists(shown)) {
        Log::Write("Key-value store " + shown + " could not be opened; left as it is for the next "
                   "start, settings kept in memory for this run (" + failure->Reason + ")");
        OpenInMemory();
        return;
    }
    const std::optional<std::string> aside = MoveAside(path, error);
    if (!aside) {
        Log::Write("Key-value store " + shown + " is damaged and could not be moved aside (" +
                   error.message() + "); settings kept in memory (" + failure->Reason + ")");
        OpenInMemory();
        return;
    }
    Log::Write("Key-value store " + shown + " is damaged; moved it to " + *aside +
               " and started a fresh one (" + failure->Reason + ")");
    failure = OpenDatabase(shown, Access::ReadWrite);
    if (!failure) return;
    Log::Write("Key-value store " + shown + " could not be started afresh; settings kept in memory (" +
               failure->Reason + ")");
    OpenInMemory();
}

KeyValueStore::~KeyValueStore() {
    Close();
}

// Returns nothing on success, with _db, the prepared statements and _location set. On failure it
// returns the reason, and everything opened so far is closed again, so another attempt can follow
// directly.
std::optional<KeyValueStore::OpenFailure> KeyValueStore::OpenDatabase(const std::string& location, Access access) {
    // The reason is taken as a string of its own, because the text from sqlite3_errmsg belongs to
    // the connection that Close is about to release.
    const auto fail = [this](std::string reason, bool corrupt = false) {
        Close();
        return std::optional<OpenFailure>(OpenFailure{std::move(reason), corrupt});
    };
    // SQLite takes an empty file for a new database; one that was there is no store any more.
    if (location != InMemoryLocation && IsEmptyFile(location) && !HasContent(location + "-wal"))
        return fail("the file is empty", true);
    int code = access == Access::ReadWrite
                   ? sqlite3_open_v2(location.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                   : sqlite3_open_v2(ImmutableUri(location).c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a handle even when opening fails, and it carries the fuller
    // message; without one, only the general text for the code is left.
    if (code != SQLITE_OK) return fail(_db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BusyTimeoutMilliseconds);
    // Closing a rejected file must not checkpoint and then delete the journal beside it.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // A file that cannot be read (a permission, an I/O error) is no proof of damage: only the
    // integrity check's own verdict is.
    const QueryResult check = Query(_db, "PRAGMA quick_check");
    // A check that could not run counts as damage only when its code says so; a busy or unreadable
    // file does not.
    if (!check.FirstCell) return fail(sqlite3_errmsg(_db), IsCorruption(check.Code));
    if (*check.FirstCell != "ok") return fail("integrity check: " + *check.FirstCell, true);

    // Checked before anything writes. A table of another shape may be a later version's.
    if (!HasUsableShape(_db)) return fail("the entries table has other columns");

    // Read-only, the file is read and every change waits in memory as on a full disk.
    const bool readOnly = sqlite3_db_readonly(_db, "main") == 1;
    if (location != InMemoryLocation && !readOnly) {
        const QueryResult mode = Query(_db, "PRAGMA journal_mode=WAL");
        if (!mode.FirstCell) return fail(sqlite3_errmsg(_db));
        if (*mode.FirstCell != "wal")
            Log::Write("Key-value store " + location + " stays in journal mode " + *mode.FirstCell);
        const QueryResult synchronous = Query(_db, "PRAGMA synchronous=NORMAL");
        if (!synchronous.FirstCell) return fail(sqlite3_errmsg(_db));
    }

    if (!readOnly) {
        const QueryResult created = Query(_db, CreateTableSql);
        if (!created.FirstCell) return fail(sqlite3_errmsg(_db));
    } else if (!HasTable(_db)) {
        return fail("the file is read-only and holds no entries");
    }

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&_select, "SELECT type, value FROM entries WHERE key = ?1"},
        {&_upsert, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)"},
        {&_delete, "DELETE FROM entries WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM entries"},
        {&_selectAll, "SELECT key, type, value FROM entries ORDER BY key"},
        {&_copy, "INSERT OR REPLACE INTO entries (key, type, value) "
                 "SELECT ?2, type, value FROM entries WHERE key = ?1"},
    };
    // Prepared only after the table is known to exist, since preparing against a missing table
    // fails. The persistent flag tells SQLite that the statements will be kept and reused.
    for (const auto& [statement, sql] : statements) {
        code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) return fail(sqlite3_errmsg(_db));
    }
    // The file is accepted now, so closing may again merge the journal into it.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    _location = location;
    return std::nullopt;
}

// If even this fails, all statements stay null. Set values then live in _unwritten alone, where
// Lookup still finds them.
void KeyValueStore::OpenInMemory() {
    if (const std::optional<OpenFailure> failure = OpenDatabase(InMemoryLocation, Access::ReadWrite))
        Log::Write("In-memory key-value store could not be created: " + failure->Reason);
}

// Works on a half-opened or already closed store, since SQLite accepts null for both finalize and
// close. Statements go first, because sqlite3_close_v2 keeps a connection alive while any of its
// statements remain.
void KeyValueStore::Close() {
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_deleteAll, &_selectAll, &_copy}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(_db);
    _db = nullptr;
    _location.clear();
}

namespace {

std::unique_ptr<KeyValueStore>& CurrentStore() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

} // namespace

// Creates an in-memory store on first use, so callers work without Open but keep nothing after the
// run.
KeyValueStore& KeyValueStore::Current() {
    std::unique_ptr<KeyValueStore>& store = CurrentStore();
    if (!store) store = std::make_unique<KeyValueStore>();
    return *store;
}

void KeyValueStore::Open(const std::filesystem::path& path) {
    // The new store is fully opened before the old one is destroyed. References taken earlier from
    // Current are invalid afterwards.
    CurrentStore() = std::make_unique<KeyValueStore>(path);
}

void KeyValueStore::Reset() { CurrentStore().reset(); }

namespace {

using StoredValue = std::variant<std::string, int, float>;

// A row is only trusted when its type tag and the stored value agree; the file comes from disk.
std::optional<StoredValue> Decode(sqlite3_stmt* statement, int typeColumn) {
    // Both SELECT statements put the value right after the type; keep that order when changing
    // them.
    const int valueColumn = typeColumn + 1;
    if (sqlite3_column_type(statement, typeColumn) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 tag = sqlite3_column_int64(statement, typeColumn);
    const int storage = sqlite3_column_type(statement, valueColumn);
    if (tag == static_cast<int>(KeyValueStore::ValueType::String) && storage == SQLITE_TEXT) {
        std::string text = Text(statement, valueColumn);
        if (text.find('\0') == std::string::npos) return text;
    }
    if (tag == static_cast<int>(KeyValueStore::ValueType::Int) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(statement, valueColumn);
        // A number outside the int range is refused rather than cut: 3000000000 is above INT_MAX
        // (2147483647) and ends as unreadable.
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    // A whole number stored as an integer is also accepted for a float tag; SQLite converts it on
    // reading.
    if (tag == static_cast<int>(KeyValueStore::ValueType::Float) &&
        (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER))
        return static_cast<float>(sqlite3_column_double(statement, valueColumn));
    return std::nullopt;
}

template <typename Wanted>
Wanted ValueOr(const std::optional<StoredValue>& value, Wanted fallback) {
    // The stored type must be exactly the wanted one. An int entry read through GetFloat gives the
    // fallback, not the converted number.
    const Wanted* stored = value ? std::get_if<Wanted>(&*value) : nullptr;
    return stored != nullptr ? *stored : std::move(fallback);
}

// The variant's alternatives are in the order of ValueType.
KeyValueStore::ValueType TypeOf(const StoredValue& value) {
    return static_cast<KeyValueStore::ValueType>(value.index());
}

} // namespace

// The outer optional tells whether an entry exists, the inner one whether its value could be
// decoded. HasEntry needs the first answer, Read merges the two.
std::optional<std::optional<KeyValueStore::Value>> KeyValueStore::Lookup(std::string_view key) {
    if (const auto change = _unwritten.Changes.find(key); change != _unwritten.Changes.end()) {
        // A waiting deletion hides the row that may still be in the table.
        if (!change->second) return std::nullopt;
        return change->second;
    }
    // While a DeleteAll waits to be written, the rows in the table are out of date and must not be
    // read.
    if (_unwritten.DeletedAll || _select == nullptr) return std::nullopt;
    BindText(_select, 1, key);
    std::optional<std::optional<Value>> found;
    const int code = sqlite3_step(_select);
    if (code == SQLITE_ROW) {
        found = Decode(_select, 0);
        if (!*found)
            Log::Write("Key-value store entry " + std::string(key) + " has an unreadable value");
    } else if (code != SQLITE_DONE) {
        Log::Write("Key-value store could not read " + std::string(key) + ": " + sqlite3_errmsg(_db));
    }
    // Ends the read as well; a statement left in the middle of its rows would hold its snapshot
    // and keep a checkpoint from finishing.
    sqlite3_reset(_select);
    return found;
}

std::optional<KeyValueStore::Value> KeyValueStore::Read(std::string_view key) {
    const std::optional<std::optional<Value>> found = Lookup(key);
    return found ? *found : std::nullopt;
}

void KeyValueStore::Change(std::string_view key, std::optional<Value> value) {
    // A later change to the same key replaces the one still waiting, so the backlog holds at most
    // one change per key. An empty value means deletion.
    _unwritten.Changes.insert_or_assign(std::string(key), std::move(value));
    WriteUnwritten();
}

void KeyValueStore::WriteUnwritten() {
    if (_upsert == nullptr || !HasUnwrittenChanges()) return;
    // Takes the write lock at the start, so a busy database fails here and not halfway through the
    // changes.
    bool written = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The wipe runs before the changes, because those still in the map were made after it.
    if (written && _unwritten.DeletedAll) written = StepOnce(_deleteAll);
    for (auto change = _unwritten.Changes.begin(); written && change != _unwritten.Changes.end(); ++change) {
        const auto& [key, value] = *change;
        if (!value) {
            BindText(_delete, 1, key);
            written = StepOnce(_delete);
            continue;
        }
        BindText(_upsert, 1, key);
        // The tag on disk is the variant's index, so reordering the alternatives or ValueType
        // would make existing files decode wrongly.
        sqlite3_bind_int(_upsert, 2, static_cast<int>(TypeOf(*value)));
        if (const auto* text = std::get_if<std::string>(&*value)) BindText(_upsert, 3, *text);
        else if (const auto* number = std::get_if<int>(&*value)) sqlite3_bind_int(_upsert, 3, *number);
        else sqlite3_bind_double(_upsert, 3, std::get<float>(*value));
        written = StepOnce(_upsert);
    }
    written = written && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (written) {
        // Forgotten only after the commit succeeded; until then the backlog is the only sure copy
        // of the changes.
        _unwritten = {};
        _writeFailureLogged = false;
        return;
    }
    // Copied before the rollback, which would replace the connection's error message.
    const std::string reason = sqlite3_errmsg(_db);
    // Autocommit is off only while a transaction is open. It is already on when BEGIN failed or
    // when SQLite rolled back by itself.
    if (sqlite3_get_autocommit(_db) == 0) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // One log line per run of failures; the next successful write arms it again.
    if (_writeFailureLogged) return;
    _writeFailureLogged = true;
    Log::Write("Key-value store " + _location + " could not be written (" + reason +
               "); changes kept in memory and written with the next write that succeeds");
}

std::optional<std::string> KeyValueStore::FindString(std::string_view key) {
    const std::optional<Value> value = Read(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    // An entry of another type answers like a missing one: numbers are not turned into text.
    return text != nullptr ? std::optional<std::string>(*text) : std::nullopt;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    return FindString(key).value_or(std::string(defaultValue));
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    return ValueOr(Read(key), defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    return ValueOr(Read(key), defaultValue);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Change(key, Value(std::string(value)));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Change(key, Value(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Change(key, Value(value));
}

bool KeyValueStore::HasKey(std::string_view key) {
    return Read(key).has_value();
}

bool KeyValueStore::HasEntry(std::string_view key) {
    // Also true for a row whose value cannot be decoded, where HasKey answers false.
    return Lookup(key).has_value();
}

void KeyValueStore::CopyEntry(std::string_view from, std::string_view to) {
    if (_copy == nullptr) return;
    // A change still waiting is the entry's current value; it is copied with the next write.
    if (const auto change = _unwritten.Changes.find(from); change != _unwritten.Changes.end()) {
        Change(to, change->second);
        return;
    }
    // Older changes are written first, or one waiting for the target key would later overwrite the
    // copy.
    WriteUnwritten();
    BindText(_copy, 1, from);
    BindText(_copy, 2, to);
    // The copy happens inside the database, so type and value move as stored, even when Decode
    // could not read them. When the source key has no row, nothing is inserted and the target
    // stays as it was.
    if (!StepOnce(_copy))
        Log::Write("Key-value store could not copy " + std::string(from) + " to " + std::string(to) +
                   ": " + sqlite3_errmsg(_db));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Change(key, std::nullopt);
}

void KeyValueStore::DeleteAll() {
    // Changes made before the wipe are dropped, since it would remove them anyway; later ones
    // gather on top of the flag.
    _unwritten = {};
    _unwritten.DeletedAll = true;
    WriteUnwritten();
}

void KeyValueStore::Flush() {
    WriteUnwritten();
    if (_db == nullptr || _location == InMemoryLocation || sqlite3_db_readonly(_db, "main") == 1) return;
    // Moves the journal's content into the database file and empties the journal. The first column
    // of the answer is 0 when the checkpoint ran to its end and 1 when another connection blocked
    // it.
    const QueryResult result = Query(_db, "PRAGMA wal_checkpoint(TRUNCATE)");
    if (!result.FirstCell)
        Log::Write("Key-value store " + _location + " could not be flushed: " + sqlite3_errmsg(_db));
    else if (*result.FirstCell != "0")
        Log::Write("Key-value store " + _location + " was flushed only in part (busy)");
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() {
    // The map keeps the result sorted by key even after waiting changes add new ones.
    std::map<std::string, Value, std::less<>> values;
    if (_selectAll != nullptr && !_unwritten.DeletedAll) {
        int code = SQLITE_OK;
        while ((code = sqlite3_step(_selectAll)) == SQLITE_ROW) {
            std::string key = Text(_selectAll, 0);
            if (std::optional<Value> value = Decode(_selectAll, 1)) values.emplace(std::move(key), std::move(*value));
            else Log::Write("Key-value store entry " + key + " has an unreadable value; leaving it out");
        }
        if (code != SQLITE_DONE)
            Log::Write("Key-value store could not list its entries: " + std::string(sqlite3_errmsg(_db)));
        sqlite3_reset(_selectAll);
    }
    // Lays the waiting changes over the table: with a=1 and b=2 stored, a waiting a=5 and a
    // waiting deletion of b, the result is a alone with the text "5".
    for (const auto& [key, value] : _unwritten.Changes) {
        if (value) values.insert_or_assign(key, *value);
        else values.erase(key);
    }
    std::vector<Entry> entries;
    for (const auto& [key, value] : values) {
        std::string text = std::visit(
            [](const auto& content) {
                using Content = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Content, std::string>) return content;
                else if constexpr (std::is_same_v<Content, int>) return std::to_string(content);
                else return ShortestFloatText(content);
            },
            value);
        entries.push_back({key, TypeOf(value), std::move(text)});
    }
    return entries;
}

} // namespace engine
