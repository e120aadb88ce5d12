/*
 * Checks how full the score circle is drawn for the best score and for the score just reached.
 */
#include <gtest/gtest.h>

#include "puzzle/EndGameManager.h"

namespace {

struct FillCase {
    int Best;
    int Score;
    float Record;
    float Target;
};

class ScoreCircleTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(ScoreCircleTest, FillsAgainstTheLargerOfThreeTenthsAboveTheBestAndFiveHundred) {
    const auto fills = EndGameManager::FillsFor(GetParam().Best, GetParam().Score);
    EXPECT_NEAR(fills.Record, GetParam().Record, 1e-3);
    EXPECT_NEAR(fills.Target, GetParam().Target, 1e-3);
}

// A best of 500 gives the limit 650, so the fills are 500/650 = 0.769 and 650/650 = 1. A best of
// 100 gives only 130, so 500 applies: 0.2 and 0.08.
INSTANTIATE_TEST_SUITE_P(Table, ScoreCircleTest,
                         ::testing::Values(FillCase{100, 40, 0.2f, 0.08f}, FillCase{1000, 0, 0.769f, 0.0f},
                                           FillCase{0, 0, 0.0f, 0.0f}, FillCase{500, 650, 0.769f, 1.0f}));

} // namespace
