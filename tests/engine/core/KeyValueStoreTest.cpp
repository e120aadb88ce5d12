#include "engine/core/KeyValueStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = fs::temp_directory_path() /
                  ("torsigrid-kvs-" + std::to_string(getpid()) + "-" + test->name());
        fs::remove_all(_folder);
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    void TearDown() override {
        Log::SetEchoToStderr(true);
        fs::remove_all(_folder);
    }
    fs::path StorePath() const { return _folder / "prefs.sqlite3"; }

    fs::path _folder;
};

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
        EXPECT_EQ(store.GetFloat("k", -1.5f), c.Float);
    };
    for (const TypedCase& c : cases) {
        {
            KeyValueStore store(StorePath());
            store.DeleteAll();
            c.Write(store);
            expect(store, c, "as written");
        }
        KeyValueStore reopened(StorePath());
        expect(reopened, c, "reopened");
    }
    EXPECT_TRUE(Log::TakeNew().empty());
}

TEST_F(KeyValueStoreTest, KeysAreBoundNotSpliced) {
    KeyValueStore store;
    const std::string key = std::string("it's\"; DROP TABLE entries; --") + '\0' + "tail";
    store.SetString(key, "kept");
    store.SetString("it's\"; DROP TABLE entries; --", "other");
    EXPECT_EQ(store.GetString(key), "kept");
    EXPECT_EQ(store.Entries().size(), 2u);
}

TEST_F(KeyValueStoreTest, EntriesListEveryKeyInOrderAsText) {
    KeyValueStore store;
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
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    KeyValueStore reopened(StorePath());
    EXPECT_EQ(reopened.GetString("save"), "level 12");
    reopened.Flush();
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

void CreateTableWithWrongColumns(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries (key TEXT PRIMARY KEY, value)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
}

TEST_F(KeyValueStoreTest, UnusableFileIsMovedAsideUntouchedAndAFreshStoreStarted) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             WriteBytes(file, std::string(4096, '\x5a') + "not a database");
             WriteBytes(file.string() + "-wal", "stale journal");
         }},
        {"wrong table shape", CreateTableWithWrongColumns},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        spoil(StorePath());
        const std::string original = ReadBytes(StorePath());
        const bool hadJournal = fs::exists(StorePath().string() + "-wal");
        const std::string journal = ReadBytes(StorePath().string() + "-wal");
        Log::Clear();

        {
            KeyValueStore store(StorePath());
            store.SetInt("fresh", 1);
        }
        const fs::path aside = MovedAsideDatabase(_folder);
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(ReadBytes(aside) == original);
        EXPECT_EQ(fs::exists(aside.string() + "-wal"), hadJournal);
        EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == journal);

        const std::vector<std::string> lines = Log::TakeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(StorePath().string()), std::string::npos);
        EXPECT_NE(lines[0].find(aside.string()), std::string::npos);
        EXPECT_EQ(KeyValueStore(StorePath()).GetInt("fresh"), 1);
    }
}

TEST_F(KeyValueStoreTest, UnwritableFolderFallsBackToMemory) {
    fs::create_directories(_folder);
    WriteBytes(_folder / "file", "a file where a folder should be");
    KeyValueStore store(_folder / "file" / "prefs.sqlite3");
    store.SetInt("still", 5);
    EXPECT_EQ(store.GetInt("still"), 5);
    EXPECT_EQ(Log::TakeNew().size(), 1u);
    EXPECT_EQ(ReadBytes(_folder / "file"), "a file where a folder should be");
}

} // namespace
} // namespace engine
