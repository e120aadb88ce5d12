/*
 * Checks the scalar helpers of MathUtil with literal inputs and results: rounding and saturating
 * to int, wrapping into a period, signed angle differences, tolerant comparison, interpolation and
 * sign. The cases lean towards the edges, such as exact halves, negative zero, NaN, infinities and
 * values beyond the int range. The tests share no state, so they can run in any order. The table
 * loops stream the failing input, because the assertion's line number is the same for every row.
 */
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace engine;

// 0.49999997f catches rounding done as floor(x + 0.5): that sum rounds up to 1.0f. 8388609 is 2^23
// + 1, where floats are 1 apart, so adding 0.5 would give 8388610.
TEST(MathUtilTest, RoundToIntRoundsHalvesToEven) {
    const struct {
        float Value;
        int Expected;
    } cases[] = {
        {0.5f, 0},    {1.5f, 2},   {2.5f, 2},       {3.5f, 4},   {-0.5f, 0},        {-1.5f, -2},
        {-2.5f, -2},  {0.49999997f, 0}, {-0.49999997f, 0}, {2.5000002f, 3}, {1.4f, 1}, {-1.6f, -2},
        {8388609.0f, 8388609}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {NAN, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtil::RoundToInt(c.Value), c.Expected) << c.Value;
}

TEST(MathUtilTest, RepeatStaysInsideTheHalfOpenRange) {
    const struct {
        float T;
        float Length;
        float Expected;
    } cases[] = {
        {370.0f, 360.0f, 10.0f}, {-90.0f, 360.0f, 270.0f}, {360.0f, 360.0f, 0.0f}, {-360.0f, 360.0f, 0.0f},
        {-0.0f, 360.0f, 0.0f},   {2.5f, 1.0f, 0.5f},       {-2.5f, 1.0f, 0.5f},
        // Tiny negative values wrap to just below length, which rounds to length: that is 0.
        {-1e-6f, 360.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const float result = MathUtil::Repeat(c.T, c.Length);
        EXPECT_FLOAT_EQ(result, c.Expected) << c.T << " mod " << c.Length;
        // EXPECT_FLOAT_EQ takes -0 for 0 and allows a few units of rounding, so the sign and the
        // strict upper bound need checks of their own.
        EXPECT_FALSE(std::signbit(result)) << c.T;
        EXPECT_LT(result, c.Length) << c.T;
    }
}

TEST(MathUtilTest, DeltaAngleTakesTheShortWay) {
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(350.0f, 10.0f), 20.0f);
    // A half turn is equally short both ways; the tie goes to +180, whichever sign the target has.
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(0.0f, -180.0f), 180.0f);
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(-720.0f, 45.0f), 45.0f);
}

TEST(MathUtilTest, ApproximatelyIsRelativeWithAnAbsoluteFloor) {
    // A gap of 0.5 at 1e6 is 5e-7 of the value and passes, 2.0 is 2e-6 and fails. Infinity minus
    // infinity is NaN, so equal infinities cannot be matched by their difference.
    const struct {
        float A;
        float B;
        bool Expected;
    } cases[] = {
        {0.1f + 0.2f, 0.3f, true}, {0.0f, 5e-7f, true},          {0.0f, 1e-5f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},  {-3.0f, 3.0f, false},
        {INFINITY, INFINITY, true}, {NAN, NAN, false},
    };
    for (const auto& c : cases) EXPECT_EQ(MathUtil::Approximately(c.A, c.B), c.Expected) << c.A << " ~ " << c.B;
}

TEST(MathUtilTest, LerpAndInverseLerpClamp) {
    EXPECT_EQ(MathUtil::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(MathUtil::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(MathUtil::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(MathUtil::Lerp(0.1f, 0.7f, 1.0f), 0.7f); // lands exactly on the target
    EXPECT_EQ(MathUtil::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(MathUtil::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // (9 - 4) / (2 - 4) is -2.5, which clamps to 0.
    EXPECT_EQ(MathUtil::InverseLerp(4.0f, 2.0f, 9.0f), 0.0f);
    // An empty range would divide 0 by 0; the answer is 0 instead of NaN.
    EXPECT_EQ(MathUtil::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
}

TEST(MathUtilTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(MathUtil::Sign(-2.0f), -1.0f);
    EXPECT_EQ(MathUtil::Sign(0.0f), 1.0f);
    EXPECT_EQ(MathUtil::Sign(-0.0f), 1.0f);
    EXPECT_EQ(MathUtil::Sign(3.0f), 1.0f);
}

TEST(MathUtilTest, ClampToIntSaturatesAndTakesNanAsZero) {
    // Converting an out-of-range double to int is undefined in C++, so the limits have to be
    // applied before the cast.
    EXPECT_EQ(MathUtil::ClampToInt(1e300), INT_MAX);
    EXPECT_EQ(MathUtil::ClampToInt(-1e300), INT_MIN);
    EXPECT_EQ(MathUtil::ClampToInt(std::nan("")), 0);
    EXPECT_EQ(MathUtil::ClampToInt(-7.0), -7);
}
