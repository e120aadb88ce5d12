/*
 * Checks the Storage interface directly, with no HTTP, for the rules on migrations, saved games,
 * best scores, ranks and profiles. Each test runs once per backend on a fresh store in which Ann
 * and Bob already exist. The reopened stores use the same database as the fixture's, and so see
 * what it wrote.
 */
#include <gtest/gtest.h>

#include "server/Migrations.h"
#include "server/OpenStorage.h"
#include "tests/server/StorageBackends.h"

namespace {

using namespace gameservices;
using servicetests::FreshStorage;

class StorageTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        store.Get().CreatePlayer({"ann", "Ann", 1000, 0}, "hash-ann");
        store.Get().CreatePlayer({"bob", "Bob", 1000, 0}, "hash-bob");
    }
    Storage& S() { return store.Get(); }
    FreshStorage store{GetParam()};
};

TEST_P(StorageTest, MigratingAgainKeepsTheNewestSchemaAndTheData) {
    S().Migrate();
    const auto reopened = OpenStorage(store.Database(), 1);
    reopened->Migrate();
    EXPECT_EQ(reopened->SchemaVersion(), Migrations().back().Version);
    ASSERT_TRUE(reopened->PlayerByTokenHash("hash-ann"));
    EXPECT_EQ(reopened->PlayerByTokenHash("hash-ann")->Name, "Ann");
    EXPECT_FALSE(reopened->PlayerByTokenHash("hash-nobody"));
}

TEST_P(StorageTest, AnOlderSchemaIsBroughtUpToDateAndKeepsItsPlayers) {
    // Puts the database back to version 1. The table has to go along with its version row, for
    // migration 2 creates it again. The literal 2 expected below needs raising when a migration is
    // added.
    store.Exec("DROP TABLE scores");
    store.Exec("DELETE FROM schema_version WHERE version > 1");
    const auto reopened = OpenStorage(store.Database(), 1);
    EXPECT_EQ(reopened->SchemaVersion(), 1);
    reopened->Migrate();
    EXPECT_EQ(reopened->SchemaVersion(), 2);
    // ReportScore takes the player first and then the board, ScoreOf the other way round; both are
    // strings, so a swap would compile.
    reopened->ReportScore("ann", "top", 3, 1);
    EXPECT_EQ(reopened->ScoreOf("top", "ann")->Value, 3);
    EXPECT_EQ(reopened->PlayerByTokenHash("hash-bob")->Id, "bob");
}

TEST_P(StorageTest, ASavedGameOverALaterCopyIsRefusedAndShowsTheStoredOne) {
    ASSERT_TRUE(S().WriteSavedGame("ann", {"GameSave", "first", "{\"Coin\":1}", 2000}).Written);
    const auto older = S().WriteSavedGame("ann", {"GameSave", "stale", "{\"Coin\":0}", 1500});
    EXPECT_FALSE(older.Written);
    EXPECT_EQ(older.Stored.Data, "{\"Coin\":1}");
    EXPECT_EQ(older.Stored.Modified, 2000);
    // An equal time is not older, so the write goes through: 1500 loses to 2000, but 2000 replaces
    // 2000.
    EXPECT_TRUE(S().WriteSavedGame("ann", {"GameSave", "same time", "{\"Coin\":2}", 2000}).Written);
    EXPECT_EQ(S().ReadSavedGame("ann", "GameSave")->Description, "same time");
    EXPECT_FALSE(S().ReadSavedGame("bob", "GameSave")) << "each player has a saved game of their own";
}

TEST_P(StorageTest, OnlyABetterScoreRaisesThePlayersBest) {
    S().ReportScore("ann", "top", 5, 3000);
    S().ReportScore("ann", "top", 3, 4000);
    EXPECT_EQ(S().ScoreOf("top", "ann")->Value, 5);
    EXPECT_EQ(S().PlayerByTokenHash("hash-ann")->LastReportMs, 4000) << "a report below the best still counts as one";
    S().ReportScore("ann", "top", 7, 5000);
    EXPECT_EQ(S().ScoreOf("top", "ann")->Value, 7);
    EXPECT_FALSE(S().ScoreOf("other", "ann"));
}

TEST_P(StorageTest, EqualScoresShareARankAndTheNextRankSkips) {
    S().CreatePlayer({"cid", "Cid", 1000, 0}, "hash-cid");
    S().ReportScore("ann", "top", 9, 1);
    S().ReportScore("bob", "top", 9, 1);
    S().ReportScore("cid", "top", 4, 1);
    const auto top = S().TopScores("top", 10);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].Rank, 1);
    EXPECT_EQ(top[1].Rank, 1);
    // Two players are ahead of Cid, so the rank is 1 + 2 = 3, and rank 2 is not given.
    EXPECT_EQ(top[2].Rank, 3);
    EXPECT_EQ(top[2].PlayerId, "cid");
    EXPECT_EQ(S().ScoreOf("top", "cid")->Rank, 3);
}

TEST_P(StorageTest, RankAmongAHundredThousandScores) {
    store.SeedScores("top", 100000); // values 99999 down to 0
    // The values above 50,000 run from 50,001 to 99,999, which is 49,999 of them. The seeded
    // 50,000 ties with Ann and does not push her down.
    S().ReportScore("ann", "top", 50000, 1);
    const auto own = S().ScoreOf("top", "ann");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Rank, 50000) << "49,999 seeded scores are above 50,000";
    const auto top = S().TopScores("top", 10);
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top[0].Value, 99999);
    EXPECT_EQ(top[9].Rank, 10);
}

TEST_P(StorageTest, ProfilesAnswerTheKnownPlayersInOrder) {
    S().SetPlayerName("bob", "Robert");
    // Bob is asked for before Ann although he was created after her, so the check tells the order
    // of the ids from the order of creation.
    const auto profiles = S().Profiles({"bob", "nobody", "ann"});
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].Name, "Robert");
    EXPECT_EQ(profiles[1].Id, "ann");
}

INSTANTIATE_TEST_SUITE_P(Backends, StorageTest, ::testing::ValuesIn(servicetests::Backends()),
                         [](const auto& backend) { return backend.param; });

} // namespace
