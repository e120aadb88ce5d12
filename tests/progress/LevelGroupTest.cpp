/*
 * Pins how a level pack keeps its progress, words its times and sets its targets. The finished
 * count and the average time live in the key-value store under the pack's upper-cased name, not in
 * the object, so even a const pack can change them and packs of one name share them. The targets
 * come from the pack's own authored numbers.
 */
#include "progress/LevelGroup.h"

#include <gtest/gtest.h>

#include <string>

#include "progress/StatisticController.h"
#include "tests/progress/RecordFixture.h"

namespace {

using UITemplate::LevelGroup;

class LevelGroupTest : public RecordFixture {
protected:
    static LevelGroup Pack(const char* name) {
        LevelGroup pack;
        pack.LevelGroupName = name;
        return pack;
    }
};

TEST_F(LevelGroupTest, ProgressLivesUnderTheUpperCasedName) {
    const LevelGroup normal = Pack("Normal");
    EXPECT_EQ(normal.CompletedLevel(), 0);
    EXPECT_EQ(normal.AverageCompletedTime(), 0.0f);
    normal.SetCompletedLevel(7);
    normal.SetAverageCompletedTime(12.5f);
    // The fallback of -1 tells a missing key from a stored number.
    EXPECT_EQ(Store().GetInt("Completed_NORMAL", -1), 7);
    EXPECT_EQ(Store().GetFloat("AverageTime_NORMAL", -1), 12.5f);
    // Another asset with the same name in other letters shares it.
    EXPECT_EQ(Pack("NORMAL").CompletedLevel(), 7);
}

TEST_F(LevelGroupTest, ACompletedLevelOnlyGrowsTheCountAndFoldsItsTimeIntoTheAverage) {
    const LevelGroup pack = Pack("Normal");
    pack.SetCompletedLevel(2);
    pack.SetAverageCompletedTime(20.0f);
    // The new time counts as one of the levels now completed: (20 * 2 + 30) / 3 = 23.333.
    pack.SetLevelCompleted(3, 30.0f);
    EXPECT_EQ(pack.CompletedLevel(), 3);
    EXPECT_NEAR(pack.AverageCompletedTime(), 23.333f, 0.001f);
    // Replaying level 1 leaves the count at 3, yet its time is folded in: (23.333 * 2 + 10) / 3 =
    // 18.889.
    pack.SetLevelCompleted(1, 10.0f);
    EXPECT_EQ(pack.CompletedLevel(), 3);
    EXPECT_NEAR(pack.AverageCompletedTime(), 18.889f, 0.001f);
}

TEST_F(LevelGroupTest, LevelZeroOnAFreshPackLeavesTheAverageAlone) {
    // Folding into an average over no levels would divide by zero and store a NaN.
    const LevelGroup pack = Pack("Easy");
    pack.SetLevelCompleted(0, 42.0f);
    EXPECT_EQ(pack.CompletedLevel(), 0);
    EXPECT_EQ(pack.AverageCompletedTime(), 0.0f);
}

TEST_F(LevelGroupTest, TimesReadAsMinutesAndSeconds) {
    const struct {
        float Seconds;
        const char* Padded;   // the pack's own text
        const char* Statistic; // the statistics row's
    } cases[] = {{0, "00 : 00", "0:0"}, {65, "01 : 05", "1:5"}, {3725, "62 : 05", "2:5"}, {59.9996f, "00 : 59", "1:0"}};
    const LevelGroup pack = Pack("Hard");
    for (const auto& c : cases) {
        pack.SetAverageCompletedTime(c.Seconds);
        EXPECT_EQ(pack.AverageCompletedTimeString(), c.Padded) << c.Seconds;
        EXPECT_EQ(UITemplate::StatisticController::TimeText(c.Seconds), c.Statistic) << c.Seconds;
    }
}

TEST_F(LevelGroupTest, TheTargetGrowsWithTheLevelAndAnyAuthoredNumbersGiveAClearableOne) {
    // The target is the first one plus whole steps of levels passed: 2 + (30 - 1) / 3 = 11. A
    // first target or step below 1 counts as 1, so -4 and 0 at level 3 give 1 + 2 = 3, and levels
    // below 1 count as level 1.
    const struct {
        int First;
        int LevelsPerPoint;
        int Level;
        int Target;
    } cases[] = {{2, 3, 1, 2}, {2, 3, 3, 2}, {2, 3, 4, 3}, {2, 3, 30, 11}, {5, 1, 10, 14},
                 {0, 3, 1, 1}, {-4, 0, 3, 3}, {2, 3, 0, 2}, {2, 3, -7, 2}};
    LevelGroup pack = Pack("Easy");
    for (const auto& c : cases) {
        pack.FirstLevelTarget = c.First;
        pack.LevelsPerTargetPoint = c.LevelsPerPoint;
        EXPECT_EQ(pack.TargetScore(c.Level), c.Target) << c.First << " " << c.LevelsPerPoint << " " << c.Level;
    }
}

TEST_F(LevelGroupTest, EveryShippedPackAsksMoreAsItsLevelsGoOn) {
    for (const char* name : {"Easy", "Normal", "Hard", "Expert"}) {
        const auto pack = LevelGroup::Load(std::string("LevelGroups/") + name);
        ASSERT_TRUE(pack) << name;
        EXPECT_GE(pack->TargetScore(1), 2) << name;
        // The division drops fractions, so a pack shorter than its own step would end on the
        // target it began with.
        EXPECT_GT(pack->TargetScore(pack->TotalLevel), pack->TargetScore(1)) << name;
    }
}

} // namespace
