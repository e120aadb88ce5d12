/*
 * Pins the numbers behind the turning puzzle: difficulty by score, the orientation each turn ends
 * in, spin and speed, cell size and the draw of lit cells. The rules are called as static
 * functions, so no scene or grid object is built. The tables feed parameterised tests, one row per
 * case. Only the last test touches shared state, the global random generator, which it reseeds
 * before each comparison.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "puzzle/TorsigridGameControls.h"

using RT = TorsigridGameControls::RotationType;

namespace {

// One score with the number of turn kinds and the most lit cells it must give.
struct DifficultyCase {
    int Correct;
    int Kinds;
    int MaxLit;
};

class DifficultyTest : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(DifficultyTest, StepsWithTheScore) {
    const auto d = TorsigridGameControls::DifficultyFor(GetParam().Correct);
    EXPECT_EQ(d.NumberOfRotation, GetParam().Kinds);
    EXPECT_EQ(d.MaxNumberResult, GetParam().MaxLit);
}

// The rows sit on both sides of each step: 4 and 5, 9 and 10, 14 and 15. The score of 40 shows
// that the last level holds beyond its start.
INSTANTIATE_TEST_SUITE_P(Scores, DifficultyTest,
                         ::testing::Values(DifficultyCase{0, 2, 3}, DifficultyCase{4, 2, 3}, DifficultyCase{5, 4, 6},
                                           DifficultyCase{9, 4, 6}, DifficultyCase{10, 8, 9},
                                           DifficultyCase{14, 8, 9}, DifficultyCase{15, 12, 10},
                                           DifficultyCase{40, 12, 10}));

struct FinalCase {
    RT Type;
    engine::Vector3 Expected; // as read back, each angle in [0, 360)
};

class FinalOrientationTest : public ::testing::TestWithParam<FinalCase> {};

// The snap is applied as Euler angles (Z, then X, then Y); reading it back must give the
// orientation the grid visibly ends in.
TEST_P(FinalOrientationTest, ReadsBackNormalised) {
    const auto& kind = TorsigridGameControls::KindOf(GetParam().Type);
    const auto read = engine::Quaternion::Euler(kind.Final).EulerAngles();
    // Different angle triples can describe one orientation, so the quaternions are compared first;
    // the three checks after it then pin the exact triple that is read back.
    EXPECT_TRUE(engine::Quaternion::Approximately(engine::Quaternion::Euler(read), engine::Quaternion::Euler(GetParam().Expected)))
        << RotationTypeName(GetParam().Type) << " read " << read.X << "," << read.Y << "," << read.Z;
    EXPECT_NEAR(read.X, GetParam().Expected.X, 1e-3);
    EXPECT_NEAR(read.Y, GetParam().Expected.Y, 1e-3);
    EXPECT_NEAR(read.Z, GetParam().Expected.Z, 1e-3);
}

// Negative angles come back in the positive range, so a quarter turn of -90 about Z is expected as
// 270. A half turn about X equals 180 about both Y and Z, hence (0, 180, 180).
INSTANTIATE_TEST_SUITE_P(
    Kinds, FinalOrientationTest,
    ::testing::Values(FinalCase{RT::rZ90P, {0, 0, 90}}, FinalCase{RT::rZ90N, {0, 0, 270}},
                      FinalCase{RT::rZ180P, {0, 0, 180}}, FinalCase{RT::rz180N, {0, 0, 180}},
                      FinalCase{RT::rXP, {0, 180, 180}}, FinalCase{RT::rXN, {0, 180, 180}},
                      FinalCase{RT::rYP, {0, 180, 0}}, FinalCase{RT::rYN, {0, 180, 0}},
                      FinalCase{RT::rXPYP, {0, 180, 90}}, FinalCase{RT::rXNYP, {0, 180, 270}},
                      FinalCase{RT::rXPYN, {0, 180, 270}}, FinalCase{RT::rXNYN, {0, 180, 90}}));

TEST(TurnRulesTest, SpinRatesAndSpeeds) {
    EXPECT_EQ(TorsigridGameControls::KindOf(RT::rXNYP).Spin, (engine::Vector3{-180, 180, 0}));
    EXPECT_FLOAT_EQ(TorsigridGameControls::KindOf(RT::rXNYP).Speed, 0.7f);
    EXPECT_FLOAT_EQ(TorsigridGameControls::KindOf(RT::rYN).Speed, 1.0f);
    EXPECT_STREQ(RotationTypeName(RT::rz180N), "rz180N");
}

TEST(TurnRulesTest, CellSideOnA645WideGrid) {
    // The expected sides fit gaps of 6 between cells only: (645 - 2 * 6) / 3 = 211, and (645 - 6 *
    // 6) / 7 = 87.
    EXPECT_EQ(std::lround(TorsigridGameControls::CellSide(645, 6, 3)), 211);
    EXPECT_EQ(std::lround(TorsigridGameControls::CellSide(645, 6, 7)), 87);
}

// A grid must have a lit cell to be won. Seeds are searched for a first draw of a 3x3 grid that
// lights nothing (about one in 512); the grid then takes the next draw by the same rule.
TEST(TurnRulesTest, DrawThatLightsNothingIsDrawnAgain) {
    int found = 0;
    for (uint64_t seed = 0; seed < 20000 && found < 3; ++seed) {
        engine::Random::InitState(seed);
        if (!TorsigridGameControls::DrawLitCellsOnce(9, 3).Lit.empty()) continue;
        // The generator is not reseeded here, so this is the draw that follows the empty one.
        // Reseeding below replays both inside DrawLitCells.
        const auto second = TorsigridGameControls::DrawLitCellsOnce(9, 3);
        engine::Random::InitState(seed);
        const auto draw = TorsigridGameControls::DrawLitCells(9, 3);
        EXPECT_FALSE(draw.Lit.empty()) << "seed " << seed;
        // When the second draw is empty too, the grid needs a third one and there is nothing to
        // compare with.
        if (!second.Lit.empty()) {
            EXPECT_EQ(draw.Lit, second.Lit) << "the same rule again, seed " << seed;
        }
        ++found;
    }
    EXPECT_EQ(found, 3) << "no seed drew an empty grid";
}

} // namespace
