/*
 * These tests follow the one current record through its life in the key-value store. The first
 * call of Scores::Instance loads the text under "GameSave" or starts a fresh record, Save stamps
 * the date and writes the text back, and LoadSave puts another record in its place. A stored value
 * that cannot be fully read is copied to "GameSave.unreadable", so that the next Save does not
 * destroy it. The fixture's Restart clears the static state but keeps the store file, which is how
 * a test sees what a new launch would load.
 */
#include "progress/Scores.h"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <string>
#include <vector>

#include "tests/progress/RecordFixture.h"

using UITemplate::GameScores;
using UITemplate::Scores;

namespace {

// Gives the suite its own name, which the fixture also uses in the name of its temporary folder.
class ScoresTest : public RecordFixture {};

TEST_F(ScoresTest, FirstLaunchGivesAFreshRecordAndStoresNothing) {
    GameScores& record = Scores::Instance();
    // Both calls must give the same object, since callers change the record through this
    // reference.
    EXPECT_EQ(&Scores::Instance(), &record);
    ExpectLaunchDefaults(record);
    ExpectStoredDefaults(record);
    EXPECT_FALSE(Scores::HasSave());
    // Asking for the record writes nothing. Only a save creates the key.
    EXPECT_TRUE(Store().Entries().empty());
}

TEST_F(ScoresTest, SaveStampsTheLocalTimeAndStoresTheText) {
    Scores::Instance().SetGamePlaySave(QuandleGamePlaySave{});
    Scores::Save();
    // Save sets the date on the record in memory as well as in the text, using the fixture's fixed
    // clock.
    EXPECT_EQ(Scores::Instance().LastSaveDate().Ticks(), SaveTime.Ticks());
    EXPECT_EQ(Store().GetString("GameSave"),
              std::string("{\"LastSaveDate\":\"") + SaveTimeText +
                  "\",\"FromSave\":false,\"HasNewHighScore\":false,\"GamePlaySave\":{\"TimeCRunning\":15.0,"
                  "\"NumberItemInRow\":3,\"TotalItem\":0,\"Correct\":0,\"Incorrect\":0},\"BestScore\":0,"
                  "\"Language\":\"en\",\"IsSound\":true,\"IsMusic\":true}");
    EXPECT_TRUE(Scores::HasSave());

    // ClearSave changes only the record in memory, so a second Save is needed to bring the null
    // into the store.
    Scores::Instance().ClearSave();
    Scores::Save();
    EXPECT_NE(Store().GetString("GameSave").find("\"GamePlaySave\":null,"), std::string::npos);
    Restart();
    // The key exists at this point, so HasSave tells whether the record holds a game in progress
    // and not whether something has been stored.
    EXPECT_FALSE(Scores::HasSave());
}

TEST_F(ScoresTest, StoredBestScoreLoadsWithoutANewHighScore) {
    Store().SetString("GameSave", R"({"HasNewHighScore":false,"BestScore":12})");
    // Loading 12 over the default 0 must not count as beating the best score.
    EXPECT_EQ(Scores::Instance().BestScore(), 12);
    EXPECT_FALSE(Scores::Instance().HasNewHighScore());
}

TEST_F(ScoresTest, AfterARestartCoinsAndStarsStartOverWhileTheStoredMembersComeBack) {
    GameScores& before = Scores::Instance();
    // Both kinds of members get values other than their defaults: first those that are never
    // stored, then, from the best score on, those that have to come back.
    before.SetCoin(80);
    before.AddStar(4);
    before.SetCurrentLevelIndex(6);
    before.SetCurrentLevelGroupIndex(2);
    before.SetLastSpin(SaveTime);
    before.SetBestScore(9);
    before.SetIsSound(false);
    before.SetIsMusic(false);
    before.SetLanguage("fr");
    QuandleGamePlaySave play;
    play.TimeCRunning = 14.3f;
    play.NumberItemInRow = 4;
    play.SetCorrect(4);
    play.SetIncorrect(1);
    before.SetGamePlaySave(play);
    Scores::Save();

    Restart();
    // The restart alone leaves the language at English. French returns only when the record is
    // loaded on the next line.
    ASSERT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "en");
    const GameScores& after = Scores::Instance();
    ExpectLaunchDefaults(after);
    EXPECT_EQ(after.BestScore(), 9);
    EXPECT_FALSE(after.IsSound());
    EXPECT_FALSE(after.IsMusic());
    EXPECT_EQ(after.Language(), "fr");
    EXPECT_EQ(after.LastSaveDate().Ticks(), SaveTime.Ticks());
    ASSERT_TRUE(Scores::HasSave());
    EXPECT_EQ(after.GamePlaySave()->TimeCRunning, 14.3f);
    EXPECT_EQ(after.GamePlaySave()->NumberItemInRow, 4);
    EXPECT_EQ(after.GamePlaySave()->Correct(), 4);
    EXPECT_EQ(after.GamePlaySave()->Incorrect(), 1);
}

TEST_F(ScoresTest, UnreadableStoredTextIsKeptAsideBeforeTheNextSave) {
    // The text breaks off after a complete best score, yet the 7 is not taken over: unreadable
    // text changes nothing in the record.
    const std::string broken = R"({"BestScore":7,"IsSound":)";
    Store().SetString("GameSave", broken);
    EXPECT_EQ(Scores::Instance().BestScore(), 0);
    const auto lines = engine::Log::TakeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Unreadable GameSave kept as GameSave.unreadable: ", 0), 0u) << lines[0];

    // This overwrites "GameSave" with a record of defaults, so from here on the broken text exists
    // only in the copy.
    Scores::Save();
    Restart();
    EXPECT_EQ(Store().GetString("GameSave.unreadable"), broken);
    EXPECT_NE(Store().GetString("GameSave").find("\"BestScore\":0"), std::string::npos);
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

TEST_F(ScoresTest, AStoredMemberThatCannotBeReadHidesNothingElse) {
    const std::string stored =
        R"({"GamePlaySave":{"TimeCRunning":9.5,"NumberItemInRow":3,"TotalItem":9,"Correct":4,"Incorrect":1},)"
        R"("BestScore":2147483648,"Language":"de","IsMusic":false})";
    Store().SetString("GameSave", stored);
    GameScores& record = Scores::Instance();
    EXPECT_EQ(record.BestScore(), 0);
    EXPECT_EQ(record.Language(), "de");
    EXPECT_FALSE(record.IsMusic());
    ASSERT_TRUE(record.HasGamePlaySave());
    EXPECT_EQ(record.GamePlaySave()->Correct(), 4);
    EXPECT_EQ(engine::Log::TakeNew(),
              std::vector<std::string>{"GameSave read without BestScore (kept at the default); the text is kept as GameSave.unreadable"});

    Scores::Save();
    Restart();
    // The copy is the complete original text, so the score that could not be read survives the
    // save that wrote 0 in its place.
    EXPECT_EQ(Store().GetString("GameSave.unreadable"), stored);
    EXPECT_TRUE(Scores::HasSave());
    EXPECT_FALSE(Scores::Instance().IsMusic());
    // The second launch loads the text written by Save, which is complete, so there is nothing
    // left to report.
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

// The stored row as SQLite holds it: its storage class and its bytes in hex.
std::string RawEntry(const std::filesystem::path& file, const char* key) {
    // Opens the file with a connection of its own, past the engine's store, which hands out values
    // as strings and would hide their type.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    // The result reads like "blob 7B7D". Hex makes bytes after a NUL visible, where a C string
    // would end.
    sqlite3_prepare_v2(db, "SELECT typeof(value) || ' ' || hex(value) FROM entries WHERE key = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    std::string row;
    // SQLite's text pointer is valid only until the statement is finalized, so it is copied into
    // the string first. A key that is not there leaves the row empty.
    if (sqlite3_step(statement) == SQLITE_ROW) row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return row;
}

TEST_F(ScoresTest, AStoredValueThatIsNoReadableTextIsKeptAsideAsItIs) {
    const std::pair<const char*, std::string> cases[] = {
        {"blob", "INSERT OR REPLACE INTO entries VALUES ('GameSave', 0, x'7B7D')"},
        {"text with a NUL", "INSERT OR REPLACE INTO entries VALUES ('GameSave', 0, CAST(x'7B7D0041' AS TEXT))"},
        {"number", "INSERT OR REPLACE INTO entries VALUES ('GameSave', 1, 12)"},
    };
    for (const auto& [name, sql] : cases) {
        SCOPED_TRACE(name);
        // Raw SQL is needed here to plant values that are not plain text.
        sqlite3* db = nullptr;
        sqlite3_open(StorePath().c_str(), &db);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const std::string stored = RawEntry(StorePath(), "GameSave");
        // Without the copy of the last case's save, which would be taken instead.
        std::filesystem::remove(StorePath().parent_path() / UITemplate::StoredRecordCopy::FileName);
        // Drops the record loaded in the previous case, so that the next access reads the row just
        // planted.
        Restart();

        ExpectStoredDefaults(Scores::Instance());
        const auto lines = engine::Log::TakeNew();
        // Other lines may come before the expected one, so only the last is compared.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Unreadable GameSave kept as GameSave.unreadable: not a readable text");
        Scores::Save();
        // Type and bytes must both match, so the value has to be moved aside as it is and not
        // turned into text on the way.
        EXPECT_EQ(RawEntry(StorePath(), "GameSave.unreadable"), stored);
        EXPECT_TRUE(Scores::StringToData(Store().GetString("GameSave")));
    }
}

// A stored null is treated like an absent record: the defaults apply, no copy is made and nothing
// is logged.
TEST_F(ScoresTest, StoredNullIsNoRecordButNothingToKeep) {
    Store().SetString("GameSave", "null");
    EXPECT_EQ(Scores::Instance().Coin(), 50);
    EXPECT_FALSE(Store().HasKey("GameSave.unreadable"));
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

TEST_F(ScoresTest, StringToDataGivesANewRecordOrNone) {
    const auto parsed = Scores::StringToData(R"({"BestScore":5,"Language":"de"})");
    ASSERT_NE(parsed, nullptr);
    EXPECT_NE(parsed.get(), &Scores::Instance());
    EXPECT_EQ(parsed->BestScore(), 5);
    // Parsing switches the language of the process even though this record never becomes the
    // current one.
    EXPECT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "de");

    // The rule is stricter here than for the stored record: one member of the wrong type, as in
    // the last text, gives no record at all.
    for (const char* none : {"", "null", "{", R"({"BestScore":true})"}) {
        std::unique_ptr<GameScores> result;
        EXPECT_NO_THROW(result = Scores::StringToData(none)) << none;
        EXPECT_EQ(result, nullptr) << none;
    }
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

TEST_F(ScoresTest, LoadSaveReplacesTheCurrentRecord) {
    auto cloud = Scores::StringToData(R"({"BestScore":30})");
    // The address is taken before the move, because the pointer is empty afterwards. Finding it
    // again below proves that the record was taken over and not copied.
    GameScores* adopted = cloud.get();
    Scores::LoadSave(std::move(cloud));
    EXPECT_EQ(&Scores::Instance(), adopted);
    EXPECT_EQ(Scores::Instance().BestScore(), 30);
    // Replacing the record does not store it. That is left to the next Save.
    EXPECT_TRUE(Store().Entries().empty());
}

// A play-record listener that asks for the record while it is being loaded gets that record.
TEST_F(ScoresTest, ListenerAskingForTheRecordDuringLoadingGetsTheOneBeingLoaded) {
    // BestScore stands before the play record, so it has already been applied when Correct changes
    // from 0 to 2 and the listener runs.
    Store().SetString("GameSave", R"({"BestScore":3,"GamePlaySave":{"Correct":2}})");
    const GameScores* seen = nullptr;
    int seenBestScore = -1;
    QuandleGamePlaySave::OnCorrectChanged.Subscribe(this, 0, [&] {
        // This call comes in the middle of loading. The record must already count as the current
        // one by then, or the listener would start a second load or see another object.
        seen = &Scores::Instance();
        seenBestScore = seen->BestScore();
    });
    const GameScores& loaded = Scores::Instance();
    EXPECT_EQ(seen, &loaded);
    EXPECT_EQ(seenBestScore, 3);
}

} // namespace
