/*
 * Checks a bounded log of finished games: entries go in through static calls, come back newest
 * first and are summed up from a given date on. The key-value store is what the calls share, so
 * the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/KeyValueStore.h"
#include "progress/GameHistory.h"

namespace {

using UITemplate::DateTime;
using UITemplate::DateTimeKind;
using UITemplate::GameHistory;
using UITemplate::HistoryEntry;

constexpr int64_t Day = DateTime::TicksPerSecond * 86400;

class GameHistoryTest : public ::testing::Test {
protected:
    // A fresh in-memory store for each test.
    void SetUp() override { engine::KeyValueStore::Reset(); }
    void TearDown() override { engine::KeyValueStore::Reset(); }

    static HistoryEntry Game(int64_t day, int score) {
        return {DateTime(day * Day, DateTimeKind::Local), "Endless", score, 3, 4};
    }
};

TEST_F(GameHistoryTest, KeepsTheNewestThousandNewestFirst) {
    // Each game has the same date, so the order can only come from the order of recording. Scores
    // 0 to 4 belong to the five oldest, which leaves 5 as the last one kept.
    for (int i = 0; i < GameHistory::Capacity + 5; ++i) GameHistory::Record(Game(1000, i));
    const auto all = GameHistory::Latest(GameHistory::Capacity + 10);
    ASSERT_EQ(all.size(), static_cast<size_t>(GameHistory::Capacity));
    EXPECT_EQ(all.front().Score, GameHistory::Capacity + 4);
    EXPECT_EQ(all.back().Score, 5) << "the five oldest went";
    EXPECT_EQ(all.front(), Game(1000, GameHistory::Capacity + 4));
}

TEST_F(GameHistoryTest, SummaryCountsOnlyTheGamesSinceTheDate) {
    GameHistory::Record(Game(100, 9)); // too old
    GameHistory::Record(Game(125, 4));
    GameHistory::Record(Game(128, 1));
    const auto recent = GameHistory::Since(DateTime(120 * Day, DateTimeKind::Local));
    EXPECT_EQ(recent.Games, 2);
    EXPECT_EQ(recent.Best, 4);
    // (4 + 1) / 2; the 9 from day 100 would have changed both the best and the average.
    EXPECT_FLOAT_EQ(recent.Average, 2.5f);
    EXPECT_EQ(GameHistory::Since(DateTime(200 * Day, DateTimeKind::Local)).Games, 0);
}

TEST_F(GameHistoryTest, TextIsBoundNotRunAsSql) {
    HistoryEntry odd = Game(5, 1);
    odd.Mode = "x'); DROP TABLE history; --";
    GameHistory::Record(odd);
    // A second entry shows that the table still takes and returns rows after the odd text.
    GameHistory::Record(Game(6, 2));
    const auto all = GameHistory::Latest(10);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.back().Mode, odd.Mode);
}

} // namespace
