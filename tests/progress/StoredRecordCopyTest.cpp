/*
 * Checks that a saved record comes back from a JSON copy kept beside the SQLite store. SaveBest
 * sets the clock and saves a score. One test compares the copy with the stored text; the other
 * puts the store's files back with one journal byte changed and restarts. The order there matters:
 * the files are read while the store is open and written back after it is reset.
 */
#include "progress/StoredRecordCopy.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/progress/RecordFixture.h"

using UITemplate::Scores;
using UITemplate::StoredRecordCopy;

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the next step reads the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class StoredRecordCopyTest : public RecordFixture {
protected:
    void SaveBest(int best, int minutesLater) {
        UITemplate::DateTime::SetNowSource([minutesLater] {
            return UITemplate::DateTime(SaveTime.Ticks() + minutesLater * 60 * UITemplate::DateTime::TicksPerSecond,
                                        UITemplate::DateTimeKind::Local);
        });
        Scores::Instance().SetBestScore(best);
        Scores::Save();
    }
};

TEST_F(StoredRecordCopyTest, EachSaveWritesTheStoredTextBesideTheStore) {
    SaveBest(3, 0);
    SaveBest(4, 1);
    EXPECT_EQ(ReadBytes(StorePath().parent_path() / "GameSave.json"), Store().GetString("GameSave"));
}

// SQLite drops every journal frame from the first whose checksum fails, and its integrity check
// reads only the main file: the store comes back older, or without the record, and says nothing.
TEST_F(StoredRecordCopyTest, AStoreWhoseJournalFramesAreDamagedComesBackFromTheCopy) {
    const struct {
        const char* Name;
        bool CheckpointFirstSave;
        bool DamageLastFrame;
        const char* StoreHeld;
    } cases[] = {
        {"last frame", true, true, "an older one"},
        {"first frame", false, false, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::KeyValueStore::Reset();
        for (const char* file : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm", "GameSave.json"})
            std::filesystem::remove(StorePath().parent_path() / file);
        Restart();
        SaveBest(5, 0);
        // Flushed, the first save is in the main file, so losing the second leaves the record with
        // 5. Otherwise both saves are in the journal, and losing its first frame leaves no record.
        if (c.CheckpointFirstSave) Store().Flush();
        SaveBest(10, 1);

        // The files as a kill leaves them, the last commits in the journal only.
        const std::filesystem::path journal = StorePath().string() + "-wal";
        // SQLite folds the journal into the main file and deletes it when the last connection
        // closes, so both are read before the reset.
        const std::string database = ReadBytes(StorePath());
        std::string frames = ReadBytes(journal);
        engine::KeyValueStore::Reset();
        // The journal header is 32 bytes, with the page size big-endian at its bytes 8 to 11: 0x10
        // 0x00 here gives 4096, and a frame of 24 + 4096 = 4120 bytes.
        const size_t pageSize = (static_cast<unsigned char>(frames[10]) << 8) | static_cast<unsigned char>(frames[11]);
        const size_t frameSize = 24 + pageSize;
        ASSERT_GE(frames.size(), 32 + frameSize);
        // Three such frames make 12392 bytes, and (12392 - 32) / 4120 - 1 = 2 is the last one's
        // index.
        const size_t frame = c.DamageLastFrame ? (frames.size() - 32) / frameSize - 1 : 0;
        // Changes a byte 100 into the page, past the frame's own header, so the frame's checksum
        // no longer matches.
        frames[32 + frame * frameSize + 24 + 100] ^= 0x5a;
        WriteBytes(StorePath(), database);
        WriteBytes(journal, frames);
        std::filesystem::remove(StorePath().string() + "-shm");
        // Drops earlier lines, so that the single line expected below comes from the restart.
        engine::Log::TakeNew();

        Restart();
        EXPECT_EQ(Scores::Instance().BestScore(), 10);
        const auto lines = engine::Log::TakeNew();
        ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
        EXPECT_EQ(lines[0].rfind("GameSave taken from ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(std::string("the store held ") + c.StoreHeld), std::string::npos) << lines[0];
        EXPECT_NE(Store().GetString("GameSave").find("\"BestScore\":10"), std::string::npos) << "stored again";
        EXPECT_FALSE(Store().HasKey("GameSave.unreadable"));
    }
}

} // namespace
