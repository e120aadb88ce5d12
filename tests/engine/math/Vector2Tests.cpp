/*
 * Checks length, normalising, interpolation and both kinds of comparison of Vector2.
 */
#include "engine/math/Vector2.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Vector2Test, NormalizedHasUnitLengthOrIsZeroWhenTooShort) {
    EXPECT_EQ(Vector2(3.0f, -4.0f).Normalized(), Vector2(0.6f, -0.8f));
    EXPECT_EQ(Vector2(3.0f, -4.0f).Length(), 5.0f);
    // Below some small length the direction is mostly rounding noise, so the result is zero, not a
    // unit vector.
    EXPECT_EQ(Vector2(1e-6f, 0.0f).Normalized(), Vector2::Zero);
    EXPECT_EQ(Vector2::Zero.Normalized(), Vector2::Zero);
}

TEST(Vector2Test, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector2 a{0.0f, 10.0f};
    const Vector2 b{4.0f, 20.0f};
    EXPECT_EQ(Vector2::Lerp(a, b, 0.25f), Vector2(1.0f, 12.5f));
    EXPECT_EQ(Vector2::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector2::Lerp(a, b, -1.0f), a);
    // Twice the way from a to b: 0 + 2 * 4 and 10 + 2 * 10.
    EXPECT_EQ(Vector2::LerpUnclamped(a, b, 2.0f), Vector2(8.0f, 30.0f));
}

TEST(Vector2Test, ApproximatelyComparesEachComponentWithinEpsilon) {
    EXPECT_TRUE(Vector2::Approximately({1.0f, 2.0f}, {1.000001f, 1.999999f}));
    EXPECT_FALSE(Vector2::Approximately({1.0f, 2.0f}, {1.0f, 2.001f}));
    EXPECT_TRUE(Vector2::Approximately({1.0f, 2.0f}, {1.0f, 2.001f}, 0.01f));
    // Unlike Approximately, the operator tells apart values a millionth from each other.
    EXPECT_NE(Vector2(1.0f, 2.0f), Vector2(1.000001f, 2.0f));
}
