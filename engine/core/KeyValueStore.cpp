#include "engine/core/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/math/FloatText.h"

#include <climits>
#include <ctime>
#include <memory>
#include <sqlite3.h>
#include <system_error>

namespace engine {

namespace {

constexpr const char* InMemoryLocation = ":memory:";
constexpr int BusyTimeoutMilliseconds = 2000;

constexpr const char* CreateTableSql =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, type INTEGER, value)";

struct Column {
    std::string_view Name;
    std::string_view Type;
    bool PrimaryKey;
};
constexpr Column ExpectedColumns[] = {
    {"key", "TEXT", true}, {"type", "INTEGER", false}, {"value", "", false}};

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool IsLocked(int code) {
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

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
        if (count >= std::size(ExpectedColumns)) {
            matches = false;
            break;
        }
        const Column& expected = ExpectedColumns[count++];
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

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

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

KeyValueStore::KeyValueStore(const std::filesystem::path& path) {
    const std::string shown = path.string();
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Log::Write("Key-value store folder " + path.parent_path().string() +
                   " could not be created (" + error.message() + "); keeping settings in memory");
        OpenInMemory();
        return;
    }
    std::optional<OpenFailure> failure = OpenDatabase(shown);
    if (!failure) return;
    if (failure->LeaveInPlace || !AnyFileExists(shown)) {
        Log::Write("Key-value store " + shown + " could not be opened (" + failure->Reason +
                   "); keeping settings in memory");
        OpenInMemory();
        return;
    }
    const std::optional<std::string> aside = MoveAside(path, error);
    if (!aside) {
        Log::Write("Key-value store " + shown + " is unusable (" + failure->Reason +
                   ") and could not be moved aside (" + error.message() +
                   "); keeping settings in memory");
        OpenInMemory();
        return;
    }
    Log::Write("Key-value store " + shown + " is unusable (" + failure->Reason + "); moved it to " +
               *aside + " and started a fresh one");
    failure = OpenDatabase(shown);
    if (!failure) return;
    Log::Write("Key-value store " + shown + " could not be started afresh (" + failure->Reason +
               "); keeping settings in memory");
    OpenInMemory();
}

KeyValueStore::~KeyValueStore() {
    Close();
}

std::optional<KeyValueStore::OpenFailure> KeyValueStore::OpenDatabase(const std::string& location) {
    const auto fail = [this](std::string reason, int code, bool leaveInPlace = false) {
        Close();
        return std::optional<OpenFailure>(
            OpenFailure{std::move(reason), leaveInPlace || IsLocked(code)});
    };
    int code = sqlite3_open_v2(location.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr);
    if (code != SQLITE_OK)
        return fail(_db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(code), code);
    sqlite3_busy_timeout(_db, BusyTimeoutMilliseconds);
    // Closing a rejected file must not checkpoint and then delete the journal beside it.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    const QueryResult check = Query(_db, "PRAGMA quick_check");
    if (!check.FirstCell) return fail(sqlite3_errmsg(_db), check.Code);
    if (*check.FirstCell != "ok") return fail("integrity check: " + *check.FirstCell, SQLITE_OK);
    // SQLite opens a write-protected file read-only without an error.
    if (sqlite3_db_readonly(_db, "main") == 1) return fail("the file is read-only", SQLITE_OK, true);

    // Checked before anything writes, so that a file moved aside keeps its bytes.
    if (!HasUsableShape(_db)) return fail("the entries table has the wrong columns", SQLITE_OK);

    if (location != InMemoryLocation) {
        const QueryResult mode = Query(_db, "PRAGMA journal_mode=WAL");
        if (!mode.FirstCell) return fail(sqlite3_errmsg(_db), mode.Code);
        if (*mode.FirstCell != "wal")
            Log::Write("Key-value store " + location + " stays in journal mode " + *mode.FirstCell);
        const QueryResult synchronous = Query(_db, "PRAGMA synchronous=NORMAL");
        if (!synchronous.FirstCell) return fail(sqlite3_errmsg(_db), synchronous.Code);
    }

    const QueryResult created = Query(_db, CreateTableSql);
    if (!created.FirstCell) return fail(sqlite3_errmsg(_db), created.Code);

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&_select, "SELECT type, value FROM entries WHERE key = ?1"},
        {&_upsert, "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)"},
        {&_delete, "DELETE FROM entries WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM entries"},
        {&_selectAll, "SELECT key, type, value FROM entries ORDER BY key"},
    };
    for (const auto& [statement, sql] : statements) {
        code = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (code != SQLITE_OK) return fail(sqlite3_errmsg(_db), code);
    }
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    _location = location;
    return std::nullopt;
}

void KeyValueStore::OpenInMemory() {
    if (const std::optional<OpenFailure> failure = OpenDatabase(InMemoryLocation))
        Log::Write("In-memory key-value store could not be created: " + failure->Reason);
}

void KeyValueStore::Close() {
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_deleteAll, &_selectAll}) {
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

KeyValueStore& KeyValueStore::Current() {
    std::unique_ptr<KeyValueStore>& store = CurrentStore();
    if (!store) store = std::make_unique<KeyValueStore>();
    return *store;
}

void KeyValueStore::Open(const std::filesystem::path& path) {
    CurrentStore() = std::make_unique<KeyValueStore>(path);
}

void KeyValueStore::Reset() { CurrentStore().reset(); }

namespace {

using StoredValue = std::variant<std::string, int, float>;

// A row is only trusted when its type tag and the stored value agree; the file comes from disk.
std::optional<StoredValue> Decode(sqlite3_stmt* statement, int typeColumn) {
    const int valueColumn = typeColumn + 1;
    if (sqlite3_column_type(statement, typeColumn) != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 tag = sqlite3_column_int64(statement, typeColumn);
    const int storage = sqlite3_column_type(statement, valueColumn);
    if (tag == static_cast<int>(KeyValueStore::ValueType::String) && storage == SQLITE_TEXT)
        return Text(statement, valueColumn);
    if (tag == static_cast<int>(KeyValueStore::ValueType::Int) && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(statement, valueColumn);
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    }
    if (tag == static_cast<int>(KeyValueStore::ValueType::Float) &&
        (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER))
        return static_cast<float>(sqlite3_column_double(statement, valueColumn));
    return std::nullopt;
}

template <typename Wanted>
Wanted ValueOr(const std::optional<StoredValue>& value, Wanted fallback) {
    const Wanted* stored = value ? std::get_if<Wanted>(&*value) : nullptr;
    return stored != nullptr ? *stored : std::move(fallback);
}

// The variant's alternatives are in the order of ValueType.
KeyValueStore::ValueType TypeOf(const StoredValue& value) {
    return static_cast<KeyValueStore::ValueType>(value.index());
}

} // namespace

std::optional<KeyValueStore::Value> KeyValueStore::Read(std::string_view key) {
    if (_select == nullptr) return std::nullopt;
    BindText(_select, 1, key);
    std::optional<Value> value;
    const int code = sqlite3_step(_select);
    if (code == SQLITE_ROW) {
        value = Decode(_select, 0);
        if (!value)
            Log::Write("Key-value store entry " + std::string(key) +
                       " has an unreadable value; using the default");
    } else if (code != SQLITE_DONE) {
        Log::Write("Key-value store could not read " + std::string(key) + ": " + sqlite3_errmsg(_db));
    }
    sqlite3_reset(_select);
    return value;
}

void KeyValueStore::Write(std::string_view key, const Value& value) {
    if (_upsert == nullptr) return;
    BindText(_upsert, 1, key);
    sqlite3_bind_int(_upsert, 2, static_cast<int>(TypeOf(value)));
    if (const auto* text = std::get_if<std::string>(&value)) BindText(_upsert, 3, *text);
    else if (const auto* number = std::get_if<int>(&value)) sqlite3_bind_int(_upsert, 3, *number);
    else sqlite3_bind_double(_upsert, 3, std::get<float>(value));
    RunKeyStatement(_upsert, key, "write");
}

void KeyValueStore::RunKeyStatement(sqlite3_stmt* statement, std::string_view key,
                                    const char* action) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        Log::Write("Key-value store could not " + std::string(action) + " " + std::string(key) +
                   ": " + sqlite3_errmsg(_db));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    return ValueOr(Read(key), std::string(defaultValue));
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    return ValueOr(Read(key), defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    return ValueOr(Read(key), defaultValue);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

bool KeyValueStore::HasKey(std::string_view key) {
    return Read(key).has_value();
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (_delete == nullptr) return;
    BindText(_delete, 1, key);
    RunKeyStatement(_delete, key, "delete");
}

void KeyValueStore::DeleteAll() {
    if (_deleteAll != nullptr) RunKeyStatement(_deleteAll, "every key", "delete");
}

void KeyValueStore::Flush() {
    if (_db == nullptr || _location == InMemoryLocation) return;
    const QueryResult result = Query(_db, "PRAGMA wal_checkpoint(TRUNCATE)");
    if (!result.FirstCell)
        Log::Write("Key-value store " + _location + " could not be flushed: " + sqlite3_errmsg(_db));
    else if (*result.FirstCell != "0")
        Log::Write("Key-value store " + _location + " was flushed only in part (busy)");
}

std::vector<KeyValueStore::Entry> KeyValueStore::Entries() {
    std::vector<Entry> entries;
    if (_selectAll == nullptr) return entries;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(_selectAll)) == SQLITE_ROW) {
        std::string key = Text(_selectAll, 0);
        const std::optional<Value> value = Decode(_selectAll, 1);
        if (!value) {
            Log::Write("Key-value store entry " + key + " has an unreadable value; leaving it out");
            continue;
        }
        std::string text = std::visit(
            [](const auto& content) {
                using Content = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Content, std::string>) return content;
                else if constexpr (std::is_same_v<Content, int>) return std::to_string(content);
                else return ShortestFloatText(content);
            },
            *value);
        entries.push_back({std::move(key), TypeOf(*value), std::move(text)});
    }
    if (code != SQLITE_DONE)
        Log::Write("Key-value store could not list its entries: " + std::string(sqlite3_errmsg(_db)));
    sqlite3_reset(_selectAll);
    return entries;
}

} // namespace engine
