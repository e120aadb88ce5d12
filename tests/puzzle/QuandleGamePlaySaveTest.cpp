/*
 * Checks the starting values of a game record and that its two counters raise their static change
 * events only when the value really changes.
 */
#include "puzzle/QuandleGamePlaySave.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class QuandleGamePlaySaveTest : public ::testing::Test {};

TEST_F(QuandleGamePlaySaveTest, NewRecordStartsAFreshGame) {
    const QuandleGamePlaySave play;
    EXPECT_EQ(play.Correct(), 0);
    EXPECT_EQ(play.Incorrect(), 0);
    EXPECT_EQ(play.TimeCRunning, 15.0f);
    EXPECT_EQ(play.NumberItemInRow, 3);
    EXPECT_EQ(play.TotalItem, 0);
}

struct WriteCase {
    std::vector<int> Writes;
    int Raised;
};

// Both counters: only a write that changes the value is announced, up or down.
TEST_F(QuandleGamePlaySaveTest, CountersAnnounceOnlyAChange) {
    // A new record starts at 0, so writing 0 raises nothing. For {2, -3, -3, 0} the changes are 0
    // to 2, 2 to -3 and -3 to 0: three events, with the repeat silent and the negative value kept.
    const WriteCase cases[] = {{{0}, 0}, {{1}, 1}, {{1, 1}, 1}, {{2, -3, -3, 0}, 3}};
    for (const WriteCase& c : cases) {
        int correct = 0, incorrect = 0;
        QuandleGamePlaySave::OnCorrectChanged.Subscribe(this, 0, [&] { ++correct; });
        QuandleGamePlaySave::OnIncorrectChanged.Subscribe(this, 0, [&] { ++incorrect; });
        QuandleGamePlaySave play;
        for (int value : c.Writes) play.SetCorrect(value);
        EXPECT_EQ(play.Correct(), c.Writes.back());
        EXPECT_EQ(correct, c.Raised);
        EXPECT_EQ(incorrect, 0);
        for (int value : c.Writes) play.SetIncorrect(value);
        EXPECT_EQ(play.Incorrect(), c.Writes.back());
        EXPECT_EQ(incorrect, c.Raised);
        // The events are static and their handlers refer to this pass's counters, so they are
        // cleared before those go out of scope.
        QuandleGamePlaySave::ResetProcessState();
    }
}

} // namespace
