/*
 * Exercises KeyValueStore on real SQLite files in a temporary folder of its own for each test:
 * what survives reopening, and what happens when the file is damaged, unreadable, unwritable or of
 * another shape. The failure tests mostly share one path: keep the file's bytes, open a store
 * under the obstruction, check its answers, then compare the bytes and reopen. The static Log is
 * part of the contract, since a failure must leave exactly one line and normal use none. Kills,
 * size limits and changes of user happen in forked children, because they could not be undone in
 * the test process.
 */
#include "engine/core/KeyValueStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, which lets the journal comparisons below
// also cover cases without a journal.
std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so the bytes are in the
// file before a store opens it.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run in parallel out of each other's files.
        _folder = fs::temp_directory_path() /
                  ("torsigrid-kvs-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(_folder);
        Log::SetEchoToStderr(false);
        // The log is shared by the whole process; a line left by an earlier test would upset the
        // counts made with TakeNew.
        Log::Clear();
    }
    void TearDown() override {
        Log::SetEchoToStderr(true);
        fs::remove_all(_folder);
    }
    // SetUp leaves the folder missing, so a test that opens a store here without creating it also
    // relies on the store to make the folder.
    fs::path StorePath() const { return _folder / "prefs.sqlite3"; }

    fs::path _folder;
};

// One change to the key "k" and what each getter must then return. A getter of another type than
// the stored one has to return its default, not a conversion.
struct TypedCase {
    const char* Name;
    std::function<void(KeyValueStore&)> Write;
    bool Has;
    std::string String;
    int Int;
    float Float;
};

// Defaults are "none", -1 and -1.5 so that a stored "" or 0 is told apart from a miss.
TEST_F(KeyValueStoreTest, ReadsBackOnlyTheTypeLastStoredAlsoAfterReopening) {
    const TypedCase cases[] = {
        {"never set", [](KeyValueStore&) {}, false, "none", -1, -1.5f},
        {"string", [](KeyValueStore& s) { s.SetString("k", "héllo"); }, true, "héllo", -1, -1.5f},
        {"empty string", [](KeyValueStore& s) { s.SetString("k", ""); }, true, "", -1, -1.5f},
        {"int", [](KeyValueStore& s) { s.SetInt("k", -2147483647 - 1); }, true, "none",
         -2147483647 - 1, -1.5f},
        {"zero int", [](KeyValueStore& s) { s.SetInt("k", 0); }, true, "none", 0, -1.5f},
        {"float", [](KeyValueStore& s) { s.SetFloat("k", 14.3f); }, true, "none", -1, 14.3f},
        {"int replaced by string",
         [](KeyValueStore& s) {
             s.SetInt("k", 7);
             // The text "7" could be parsed as a number, yet GetInt must miss, and the 7 stored
             // before must be gone.
             s.SetString("k", "7");
         },
         true, "7", -1, -1.5f},
        {"string replaced by float",
         [](KeyValueStore& s) {
             s.SetString("k", "x");
             s.SetFloat("k", 0.1f);
         },
         true, "none", -1, 0.1f},
        {"deleted",
         [](KeyValueStore& s) {
             s.SetInt("k", 3);
             s.DeleteKey("k");
         },
         false, "none", -1, -1.5f},
        {"all deleted",
         [](KeyValueStore& s) {
             s.SetFloat("k", 3.0f);
             s.DeleteAll();
         },
         false, "none", -1, -1.5f},
    };
    const auto expect = [](KeyValueStore& store, const TypedCase& c, const char* when) {
        SCOPED_TRACE(std::string(c.Name) + ", " + when);
        EXPECT_EQ(store.HasKey("k"), c.Has);
        EXPECT_EQ(store.GetString("k", "none"), c.String);
        EXPECT_EQ(store.GetInt("k", -1), c.Int);
        // Compared exactly, not within a tolerance: 14.3f and 0.1f have to come back from the file
        // as the same float.
        EXPECT_EQ(store.GetFloat("k", -1.5f), c.Float);
    };
    for (const TypedCase& c : cases) {
        {
            KeyValueStore store(StorePath());
            // The cases share one file, so the value left by the case before has to go first.
            store.DeleteAll();
            c.Write(store);
            expect(store, c, "as written");
        }
        // The first store is closed by now, so these answers can only come from the file.
        KeyValueStore reopened(StorePath());
        expect(reopened, c, "reopened");
    }
    EXPECT_TRUE(Log::TakeNew().empty());
}

TEST_F(KeyValueStoreTest, KeysAreBoundNotSpliced) {
    KeyValueStore store;
    // The quotes and the SQL would break a statement built by joining text. The NUL tests the
    // length: the second key below equals this one up to the NUL, so a key cut there would
    // overwrite "kept" and leave one entry instead of two.
    const std::string key = std::string("it's\"; DROP TABLE entries; --") + '\0' + "tail";
    store.SetString(key, "kept");
    store.SetString("it's\"; DROP TABLE entries; --", "other");
    EXPECT_EQ(store.GetString(key), "kept");
    EXPECT_EQ(store.Entries().size(), 2u);
}

TEST_F(KeyValueStoreTest, EntriesListEveryKeyInOrderAsText) {
    KeyValueStore store;
    // The keys go in as b, a, c, d and must come out sorted. Floats are listed in short form:
    // 14.3f as "14.3" without the digits of its binary value, and 15.0f as "15".
    store.SetInt("b", -3);
    store.SetFloat("a", 14.3f);
    store.SetString("c", "x y");
    store.SetFloat("d", 15.0f);
    const std::vector<KeyValueStore::Entry> expected = {
        {"a", KeyValueStore::ValueType::Float, "14.3"},
        {"b", KeyValueStore::ValueType::Int, "-3"},
        {"c", KeyValueStore::ValueType::String, "x y"},
        {"d", KeyValueStore::ValueType::Float, "15"},
    };
    EXPECT_EQ(store.Entries(), expected);
}

TEST_F(KeyValueStoreTest, CommittedWriteSurvivesSigkillWithoutFlush) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        KeyValueStore::Open(StorePath());
        KeyValueStore::Current().SetString("save", "level 12");
        // SIGKILL cannot be caught, so no destructor, close or flush runs in the child; only what
        // SetString had already committed can be found afterwards.
        raise(SIGKILL);
        // Reached only if raise fails. The exit is then a normal one, and the parent's check for
        // the signal reports it.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    KeyValueStore reopened(StorePath());
    EXPECT_EQ(reopened.GetString("save"), "level 12");
    reopened.Flush();
    // Checked while the store is still open, because SQLite normally deletes the journal when the
    // last connection closes. Size 0 shows that Flush moved its content into the main file and
    // truncated it.
    EXPECT_EQ(fs::file_size(StorePath().string() + "-wal"), 0u);
    EXPECT_TRUE(Log::TakeNew().empty());
}

// The one database file moved aside in folder, or an empty path when there is none or several.
fs::path MovedAsideDatabase(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    return found.size() == 1 ? found.front() : fs::path();
}

// Makes a sound database whose entries table has only the columns key and value. It returns void
// because the ASSERT macros leave the function with a plain return.
void CreateTableWithWrongColumns(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries (key TEXT PRIMARY KEY, value)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

// A store of many entries whose table pages are then overwritten: a database whose pages no
// longer hold together, as SQLite's integrity check reports it.
void DamagePages(const fs::path& file) {
    {
        KeyValueStore store(file);
        // 400 values of 200 bytes are 80,000 bytes, enough to spread the table over many pages.
        for (int i = 0; i < 400; ++i) store.SetString("key " + std::to_string(i), std::string(200, 'v'));
        // Brings the pages out of the journal into the main file, where the bytes are overwritten
        // next.
        store.Flush();
    }
    std::string bytes = ReadBytes(file);
    // Starting at 4096 spares the first page at SQLite's default page size, so the header still
    // names a database and the damage lies deeper. A step of 997 hits each full page after it at
    // least four times.
    for (std::size_t i = 4096; i < bytes.size(); i += 997) bytes[i] = '\xff';
    WriteBytes(file, bytes);
}

TEST_F(KeyValueStoreTest, OnlyAFileThatIsNoDatabaseOrFailsTheIntegrityCheckIsMovedAsideUntouched) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"not a database",
         [](const fs::path& file) {
             WriteBytes(file, std::string(4096, '\x5a') + "not a database");
             // The journal has to move along with its database; left behind, it would lie beside
             // the new database under the matching name.
             WriteBytes(file.string() + "-wal", "stale journal");
         }},
        {"damaged pages", DamagePages},
        // SQLite would take it for a new database without a word.
        {"empty file", [](const fs::path& file) { WriteBytes(file, ""); }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        spoil(StorePath());
        const std::string original = ReadBytes(StorePath());
        const std::string journal = ReadBytes(StorePath().string() + "-wal");
        // Spoiling the file may itself have opened a store, so counting starts here.
        Log::Clear();

        {
            KeyValueStore store(StorePath());
            store.SetInt("fresh", 1);
        }
        const fs::path aside = MovedAsideDatabase(_folder);
        ASSERT_FALSE(aside.empty());
        // Comparing inside EXPECT_TRUE keeps kilobytes of binary data out of the failure message.
        EXPECT_TRUE(ReadBytes(aside) == original);
        EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == journal);

        const std::vector<std::string> lines = Log::TakeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(StorePath().string()), std::string::npos);
        EXPECT_NE(lines[0].find(aside.string()), std::string::npos);
        EXPECT_EQ(KeyValueStore(StorePath()).GetInt("fresh"), 1);
    }
}

// Runs check in a child process (for limits and identities that must not touch the test
// process) and returns whether it passed.
bool InChild(const std::function<bool()>& check) {
    const pid_t child = fork();
    // _exit skips the exit handlers and static destructors inherited from the test process. A
    // failed EXPECT in the child would not reach the parent, which is why checks answer with a
    // bool.
    if (child == 0) _exit(check() ? 0 : 1);
    int status = 0;
    // A failed fork, a death by signal and a non-zero exit all count as not passed.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// The process may write no byte beyond limit in any file, as on a full disk.
void LimitFileSize(rlim_t limit) {
    // By default this signal kills the process at the limit; ignored, it lets the write fail with
    // an error the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    // Only the soft limit changes, so the same process can raise it again later, up to its hard
    // limit.
    size.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &size);
}

// Root reads and writes any file whatever its mode: the check then runs as nobody.
bool AsNobody(const std::function<bool()>& check) {
    return InChild([&] {
        // The group has to change first, since after setuid the process no longer has the right to
        // change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return false;
        return check();
    });
}

bool WithoutFileAccess(const fs::path& file, const std::function<bool()>& check) {
    fs::permissions(file, fs::perms::none);
    const bool passed = AsNobody(check);
    // Access is restored before returning, because the callers read the file's bytes again.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    return passed;
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeUsedNowIsLeftAloneAndReadAtTheNextStart) {
    struct Case {
        const char* Name;
        // Takes the check to run and returns its result, so each case can set up its obstacle
        // around it, in a child process.
        std::function<bool(const std::function<bool()>&)> Obstruct;
    };
    const Case cases[] = {
        {"full disk", [](const std::function<bool()>& check) {
             return InChild([&] {
                 LimitFileSize(0);
                 return check();
             });
         }},
        {"no permission", [this](const std::function<bool()>& check) { return WithoutFileAccess(StorePath(), check); }},
    };
    for (const Case& obstruction : cases) {
        SCOPED_TRACE(obstruction.Name);
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        // Open to everyone, so that for the user nobody the file's own mode is the only obstacle.
        fs::permissions(_folder, fs::perms::all);
        {
            KeyValueStore store(StorePath());
            store.SetString("GameSave", "the record");
        }
        const std::string original = ReadBytes(StorePath());
        EXPECT_TRUE(obstruction.Obstruct([this] {
            Log::Clear();
            KeyValueStore store(StorePath());
            store.SetString("this run", "kept in memory");
            // An empty GameSave shows that the stored record was not loaded, while the run's own
            // value is still served from memory.
            return store.GetString("this run") == "kept in memory" && store.GetString("GameSave").empty() &&
                   Log::TakeNew().size() == 1;
        }));
        EXPECT_TRUE(ReadBytes(StorePath()) == original);
        EXPECT_TRUE(MovedAsideDatabase(_folder).empty());
        // With the obstacle gone, an ordinary open finds the record; the value kept in memory
        // never reached the file.
        EXPECT_EQ(KeyValueStore(StorePath()).GetString("GameSave"), "the record");
    }
}

TEST_F(KeyValueStoreTest, AStoreThatCanBeReadButNotWrittenIsReadAndKeepsTheRunsChangesInMemory) {
    const struct {
        const char* Name;
        // The first row leaves the folder open and makes the file read-only. The second lets
        // everyone write the file but not the folder, so SQLite cannot create its journal files
        // there.
        fs::perms File, Folder;
    } cases[] = {
        {"read-only file", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perms::all},
        {"read-only folder", fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec,
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
             fs::perms::others_read | fs::perms::others_exec},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        {
            KeyValueStore store(StorePath());
            store.SetString("GameSave", "the record");
        }
        const std::string original = ReadBytes(StorePath());
        fs::permissions(StorePath(), c.File);
        fs::permissions(_folder, c.Folder);
        EXPECT_TRUE(AsNobody([this] {
            Log::Clear();
            KeyValueStore store(StorePath());
            const bool read = store.GetString("GameSave") == "the record";
            store.SetString("this run", "kept in memory");
            store.SetString("GameSave", "changed");
            // Flushing with changes that cannot be written must not add a second log line.
            store.Flush();
            const std::vector<std::string> lines = Log::TakeNew();
            return read && store.GetString("this run") == "kept in memory" && store.GetString("GameSave") == "changed" &&
                   lines.size() == 1 && lines[0].find("could not be written") != std::string::npos;
        }));
        // The folder has to be writable again before the next case or TearDown can remove what is
        // in it.
        fs::permissions(_folder, fs::perms::all);
        fs::permissions(StorePath(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(ReadBytes(StorePath()) == original);
        EXPECT_FALSE(fs::exists(StorePath().string() + "-shm")) << "a journal index would keep the store read-only";
        KeyValueStore writable(StorePath());
        writable.SetString("GameSave", "written");
        EXPECT_FALSE(writable.HasUnwrittenChanges());
    }
}

TEST_F(KeyValueStoreTest, ATableOfAnotherShapeIsLeftAlone) {
    fs::create_directories(_folder);
    CreateTableWithWrongColumns(StorePath());
    const std::string original = ReadBytes(StorePath());
    // The file is a healthy database, so it is not moved aside like a damaged one; the store works
    // in memory and logs that once.
    KeyValueStore store(StorePath());
    store.SetInt("this run", 3);
    EXPECT_EQ(store.GetInt("this run"), 3);
    EXPECT_EQ(Log::TakeNew().size(), 1u);
    EXPECT_TRUE(ReadBytes(StorePath()) == original);
    EXPECT_TRUE(MovedAsideDatabase(_folder).empty());
}

TEST_F(KeyValueStoreTest, AWriteThatFailsIsLoggedOnceKeptAndWrittenByTheNextWriteThatSucceeds) {
    fs::create_directories(_folder);
    EXPECT_TRUE(InChild([this] {
        KeyValueStore store(StorePath());
        store.SetString("GameSave", "before");
        LimitFileSize(64 * 1024);
        // 1 << 20 is 1,048,576 bytes, far over the 65,536 allowed, so this write fails while the
        // small one before the limit went through.
        store.SetString("GameSave", std::string(1 << 20, 'r'));
        store.SetString("Language", "de");
        // Deleting a key that does not exist must neither log again nor drop the changes still
        // waiting.
        store.DeleteKey("missing");
        const bool keptInMemory = store.GetString("GameSave").size() == (1u << 20) &&
                                  store.GetString("Language") == "de" && store.HasUnwrittenChanges();
        const bool loggedOnce = Log::TakeNew().size() == 1;
        LimitFileSize(RLIM_INFINITY);
        // This one write has to carry the waiting GameSave and Language to the file as well; the
        // reopened store below proves it.
        store.SetInt("after", 1);
        return keptInMemory && loggedOnce && !store.HasUnwrittenChanges() && Log::TakeNew().empty();
    }));
    KeyValueStore reopened(StorePath());
    EXPECT_EQ(reopened.GetString("GameSave").size(), 1u << 20);
    EXPECT_EQ(reopened.GetString("Language"), "de");
    EXPECT_EQ(reopened.GetInt("after"), 1);
}

TEST_F(KeyValueStoreTest, ATextWithANulIsUnreadableAndCopiedAsStored) {
    fs::create_directories(_folder);
    {
        KeyValueStore store(StorePath());
        // The explicit length 20 (15 bytes of JSON, the NUL and 4 of tail) keeps the constructor
        // from stopping at the NUL.
        store.SetString("GameSave", std::string("{\"BestScore\":3}\0tail", 20));
    }
    KeyValueStore store(StorePath());
    // HasKey asks for a readable value and HasEntry only for a stored row, so the two differ here.
    // CopyEntry has to work on the row, because GetString gives just the default.
    EXPECT_FALSE(store.HasKey("GameSave"));
    EXPECT_TRUE(store.HasEntry("GameSave"));
    EXPECT_EQ(store.GetString("GameSave", "none"), "none");
    store.CopyEntry("GameSave", "GameSave.unreadable");
    EXPECT_TRUE(store.HasEntry("GameSave.unreadable"));
    EXPECT_FALSE(store.HasEntry("absent"));
}

TEST_F(KeyValueStoreTest, UnwritableFolderFallsBackToMemory) {
    fs::create_directories(_folder);
    WriteBytes(_folder / "file", "a file where a folder should be");
    // The parent of this path is a regular file, so the folder cannot be created whatever the
    // user's rights, even as root.
    KeyValueStore store(_folder / "file" / "prefs.sqlite3");
    store.SetInt("still", 5);
    EXPECT_EQ(store.GetInt("still"), 5);
    EXPECT_EQ(Log::TakeNew().size(), 1u);
    EXPECT_EQ(ReadBytes(_folder / "file"), "a file where a folder should be");
}

} // namespace
} // namespace engine
