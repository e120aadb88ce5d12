/*
 * Checks the products, length, normalising and interpolation of Vector3, and fixes the left-handed
 * axes that the rotations rely on.
 */
#include "engine/math/Vector3.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Vector3Test, CrossFollowsTheLeftHandedAxes) {
    // Right, Up and Forward follow one another in a cycle: two neighbours in order give the third,
    // and swapping them negates it.
    EXPECT_EQ(Vector3::Cross(Vector3::Right, Vector3::Up), Vector3::Forward);
    EXPECT_EQ(Vector3::Cross(Vector3::Up, Vector3::Forward), Vector3::Right);
    EXPECT_EQ(Vector3::Cross(Vector3::Forward, Vector3::Right), Vector3::Up);
    EXPECT_EQ(Vector3::Cross(Vector3::Up, Vector3::Right), -Vector3::Forward);
}

TEST(Vector3Test, NormalizedHasUnitLengthOrIsZeroWhenTooShort) {
    EXPECT_EQ(Vector3(0.0f, 3.0f, 4.0f).Normalized(), Vector3(0.0f, 0.6f, 0.8f));
    // 4 + 9 + 36 = 49, whose root is exact.
    EXPECT_EQ(Vector3(2.0f, 3.0f, 6.0f).Length(), 7.0f);
    EXPECT_EQ(Vector3(0.0f, 0.0f, 1e-6f).Normalized(), Vector3::Zero);
}

TEST(Vector3Test, ScaleDotAndLerp) {
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 0.5f}), Vector3(4.0f, -10.0f, 1.5f));
    // 4 - 10 + 18 = 12.
    EXPECT_EQ(Vector3::Dot({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), 12.0f);
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero, {2.0f, 4.0f, 8.0f}, 0.5f), Vector3(1.0f, 2.0f, 4.0f));
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero, {2.0f, 4.0f, 8.0f}, 3.0f), Vector3(2.0f, 4.0f, 8.0f));
}
