/*
 * Pins down the rotation conventions of Quaternion: left-handed turns, Euler angles applied as Z,
 * then X, then Y, and one canonical triple when they are read back. Most checks compare rotations
 * or rotated vectors instead of raw components, since q and -q are the same rotation. Angle
 * triples go through two helpers, SameAngles for closeness modulo 360 and InRange for the bounds,
 * and reading angles needs both. The later tests cover inverses, the angle between rotations and
 * Slerp.
 */
#include "engine/math/Quaternion.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Euler angles compare modulo 360.
::testing::AssertionResult SameAngles(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    // DeltaAngle makes 359.9995 and 0 differ by 0.0005 instead of almost 360. The axes are
    // compared one by one, so two different triples for the same rotation do not match; expected
    // values have to be the canonical ones.
    const bool same = std::abs(MathUtil::DeltaAngle(actual.X, expected.X)) <= tolerance &&
                      std::abs(MathUtil::DeltaAngle(actual.Y, expected.Y)) <= tolerance &&
                      std::abs(MathUtil::DeltaAngle(actual.Z, expected.Z)) <= tolerance;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << expected;
}

bool InRange(Vector3 angles) {
    // 360 itself is out of range. SameAngles cannot tell it from 0, so only this check notices a
    // reading that was not wrapped.
    const auto in = [](float a) { return a >= 0.0f && a < 360.0f; };
    return in(angles.X) && in(angles.Y) && in(angles.Z);
}

} // namespace

TEST(QuaternionTest, PositiveAnglesFollowTheLeftHandRule) {
    const struct {
        Vector3 Euler;
        Vector3 Input;
        Vector3 Expected;
    } cases[] = {
        {{0.0f, 0.0f, 90.0f}, Vector3::Right, Vector3::Up},
        {{0.0f, 90.0f, 0.0f}, Vector3::Forward, Vector3::Right},
        {{90.0f, 0.0f, 0.0f}, Vector3::Up, Vector3::Forward},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler(c.Euler) * c.Input, c.Expected)) << c.Euler;
        // The cross product of the start and end directions gives the turning axis, for instance
        // Right x Up = Forward for the Z case. This ties AngleAxis to the same handedness as
        // Euler.
        EXPECT_TRUE(Vector3::Approximately(Quaternion::AngleAxis(90.0f, Vector3::Cross(c.Input, c.Expected)) * c.Input,
                                           c.Expected))
            << c.Euler;
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenYAboutTheFixedAxes) {
    const Quaternion q = Quaternion::Euler(30.0f, 40.0f, 50.0f);
    // In a product the rightmost rotation acts first: 50 about Z, then 30 about X, then 40 about
    // Y.
    const Quaternion composed = Quaternion::AngleAxis(40.0f, Vector3::Up) * Quaternion::AngleAxis(30.0f, Vector3::Right) *
                                Quaternion::AngleAxis(50.0f, Vector3::Forward);
    EXPECT_TRUE(Quaternion::Approximately(q, composed)) << q << " vs " << composed;
    // Z first: the roll moves Right to Up, the pitch then tips Up to Forward, the yaw turns that to Right.
    EXPECT_TRUE(Vector3::Approximately(Quaternion::Euler(90.0f, 90.0f, 90.0f) * Vector3::Right, Vector3::Right));
}

TEST(QuaternionTest, EulerAnglesReadsBackTheCanonicalTriple) {
    // Past the pole, X becomes 180 - X while Y and Z each gain 180, so (120, 10, 20) reads as (60,
    // 190, 200). At lock only one combination of Y and Z can be recovered and Z reads 0: (90, 0,
    // 90) gives Y = 0 - 90, which wraps to 270.
    const struct {
        Vector3 Input;
        Vector3 Expected;
    } cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 90.0f}, {0.0f, 0.0f, 90.0f}},
        {{0.0f, 0.0f, 270.0f}, {0.0f, 0.0f, 270.0f}},
        {{0.0f, 180.0f, 0.0f}, {0.0f, 180.0f, 0.0f}},
        {{90.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}},
        {{0.0f, 90.0f, 90.0f}, {0.0f, 90.0f, 90.0f}},
        {{30.0f, 200.0f, 300.0f}, {30.0f, 200.0f, 300.0f}},
        {{-90.0f, 0.0f, 0.0f}, {270.0f, 0.0f, 0.0f}},
        {{-30.0f, -45.0f, -60.0f}, {330.0f, 315.0f, 300.0f}},
        {{450.0f, 720.0f, -360.0f}, {90.0f, 0.0f, 0.0f}},
        // X beyond +-90 reads as the equivalent triple with X in range.
        {{180.0f, 0.0f, 0.0f}, {0.0f, 180.0f, 180.0f}},
        {{180.0f, 180.0f, 0.0f}, {0.0f, 0.0f, 180.0f}},
        {{120.0f, 10.0f, 20.0f}, {60.0f, 190.0f, 200.0f}},
        // Gimbal lock: Z folds into Y, as Y - Z at X = 90 and as Y + Z at X = 270.
        {{90.0f, 30.0f, 20.0f}, {90.0f, 10.0f, 0.0f}},
        {{90.0f, 0.0f, 90.0f}, {90.0f, 270.0f, 0.0f}},
        {{270.0f, 30.0f, 20.0f}, {270.0f, 50.0f, 0.0f}},
        {{-90.0f, 0.0f, 90.0f}, {270.0f, 90.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::Euler(c.Input);
        const Vector3 angles = q.EulerAngles();
        EXPECT_TRUE(SameAngles(angles, c.Expected)) << "input " << c.Input;
        EXPECT_TRUE(InRange(angles)) << angles;
        // Rebuilding the rotation from the reading shows that the triple is equivalent to the
        // input, whatever the table expects.
        EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(angles), q, 1e-4f)) << "input " << c.Input;
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripsOverASweepIncludingNearLock) {
    // The pitches crowd around 90 and 270, where the reading switches between the ordinary formula
    // and the lock case.
    const float pitches[] = {0.0f, 45.0f, 89.9f, 89.999f, 90.0f, 90.001f, 90.1f, 180.0f, 269.99f, 270.0f, 300.0f};
    for (const float x : pitches) {
        // Steps of 45 are exact in float, so the loop does reach 180. With 9 values each for Y and
        // Z and 11 pitches, 891 rotations are tried.
        for (float y = -180.0f; y <= 180.0f; y += 45.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 angles = q.EulerAngles();
                // ASSERT ends the test at the first bad rotation, so one broken formula does not
                // print hundreds of failures.
                ASSERT_TRUE(InRange(angles)) << angles;
                // Snapping to lock costs at most a few hundredths of a degree.
                ASSERT_LT(Quaternion::Angle(Quaternion::Euler(angles), q), 0.05f) << Vector3(x, y, z) << " read " << angles;
                // The reading is canonical: reading it again gives the same triple.
                ASSERT_TRUE(SameAngles(Quaternion::Euler(angles).EulerAngles(), angles, 0.05f)) << Vector3(x, y, z);
            }
        }
    }
}

TEST(QuaternionTest, LocalRotationAboutTheObjectsOwnAxis) {
    Quaternion local = Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the fixed ones.
    local = local * Quaternion::Euler(90.0f, 0.0f, 0.0f);
    // The object's X axis points along world Y after the roll, so the turn about it is a world yaw.
    EXPECT_TRUE(SameAngles(local.EulerAngles(), {0.0f, 90.0f, 90.0f}));
    // The second turn is about local X and leaves that axis where the roll put it, at Up.
    EXPECT_TRUE(Vector3::Approximately(local * Vector3::Right, Vector3::Up));
    EXPECT_TRUE(Vector3::Approximately(local * Vector3::Up, Vector3::Forward));
}

TEST(QuaternionTest, InverseUndoesAndApproximatelyIgnoresSign) {
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_TRUE(Quaternion::Approximately(q * q.Inverse(), Quaternion::Identity));
    const Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(Vector3::Approximately(q.Inverse() * (q * v), v));
    EXPECT_TRUE(Quaternion::Approximately(q, -q));
    // A tenth of a degree has to count as different, or the tolerance would hide real changes.
    EXPECT_FALSE(Quaternion::Approximately(q, Quaternion::Euler(10.0f, 20.0f, 30.1f)));
    const Quaternion scaled{q.X * 3.0f, q.Y * 3.0f, q.Z * 3.0f, q.W * 3.0f};
    EXPECT_TRUE(Quaternion::Approximately(scaled.Normalized(), q));
    // The scaled quaternion has length 3, so its conjugate alone would give a product of length 9.
    // The inverse has to divide by the squared length.
    EXPECT_TRUE(Quaternion::Approximately(scaled * scaled.Inverse(), Quaternion::Identity));
    // A zero quaternion has no direction to normalise; it becomes the identity instead of dividing
    // by 0.
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).Normalized(), Quaternion::Identity);
    EXPECT_EQ(Quaternion(), Quaternion::Identity);
}

TEST(QuaternionTest, AngleIsTheShorterTurnInDegrees) {
    const Quaternion a = Quaternion::Euler(0.0f, 30.0f, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0.0f, 100.0f, 0.0f)), 70.0f, 1e-3f);
    // Negation keeps the rotation but flips the sign of the dot product; without allowing for that
    // the answer would be 290, the long way round.
    EXPECT_NEAR(Quaternion::Angle(a, -Quaternion::Euler(0.0f, 100.0f, 0.0f)), 70.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, Quaternion::Euler(0.0f, 0.0f, 270.0f)), 90.0f, 1e-3f);
    // The cosine of so small a half angle rounds to 1 in float, so a plain acos of the dot product
    // would return 0 and miss the tolerance.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0.0f, 30.01f, 0.0f)), 0.01f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, a), 0.0f, 1e-3f);
}

TEST(QuaternionTest, SlerpFollowsTheShorterArcAndClamps) {
    const Quaternion from = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion to = Quaternion::Euler(0.0f, 350.0f, 0.0f);
    // 10 and 350 are 20 degrees apart through 0, so halfway is no turn at all. The long way would
    // give 180.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(from, to, 0.5f), Quaternion::Identity));
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(Quaternion::Identity, Quaternion::Euler(0.0f, 0.0f, 120.0f), 0.25f),
                                          Quaternion::Euler(0.0f, 0.0f, 30.0f)));
    // Without the clamp, t = 2 would carry on another 20 degrees to 330.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(from, to, 2.0f), to));
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(from, to, -1.0f), from));
    // Nearly equal rotations take the straight-line path without dividing by ~0.
    const Quaternion near = Quaternion::Euler(0.0f, 10.001f, 0.0f);
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(from, near, 0.5f), Quaternion::Euler(0.0f, 10.0005f, 0.0f)));
}
