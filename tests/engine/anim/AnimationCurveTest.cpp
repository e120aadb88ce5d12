/*
 * Samples linear and smooth AnimationCurve objects at chosen times and compares the values with
 * results worked out by hand. The named curves are shared constants, and the parameter table pairs
 * a curve with a time and a value, so a new case is one more row. A separate test walks along a
 * smooth curve with a peak to check the stretches between its keys.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CurveSample {
    // Used as the test's name, so it must be unique within the table and free of spaces.
    const char* Name;
    AnimationCurve Curve;
    float Time;
    float Expected;
};

const AnimationCurve Triangle = AnimationCurve::Linear({{0, 0}, {1, 10}, {2, 0}});
// The two keys at time 1 form a jump and must keep this order; swapped, the curve would ramp up
// and give 4.95 at 0.99.
const AnimationCurve Step = AnimationCurve::Linear({{0, 0}, {1, 0}, {1, 5}, {2, 5}});
const AnimationCurve Ease = AnimationCurve::Smooth({{0, 0}, {1, 1}});
const AnimationCurve Rise = AnimationCurve::Smooth({{0, 0}, {1, 1}, {2, 3}});
const AnimationCurve Unsorted = AnimationCurve::Linear({{2, 0}, {0, 0}, {1, 10}});

class AnimationCurveTest : public ::testing::TestWithParam<CurveSample> {};

TEST_P(AnimationCurveTest, Samples) {
    const CurveSample& s = GetParam();
    EXPECT_NEAR(s.Curve.Evaluate(s.Time), s.Expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnimationCurveTest,
    ::testing::Values(CurveSample{"LinearBeforeStartHoldsFirst", Triangle, -1.0f, 0.0f},
                      CurveSample{"LinearAtKey", Triangle, 1.0f, 10.0f},
                      CurveSample{"LinearRising", Triangle, 0.25f, 2.5f},
                      CurveSample{"LinearFalling", Triangle, 1.5f, 5.0f},
                      CurveSample{"LinearAfterEndHoldsLast", Triangle, 5.0f, 0.0f},
                      CurveSample{"KeysInAnyOrder", Unsorted, 0.5f, 5.0f},
                      CurveSample{"StepJustBefore", Step, 0.99f, 0.0f},
                      CurveSample{"StepAtItsTime", Step, 1.0f, 5.0f},
                      // Two smooth keys ease in and out: 3t^2 - 2t^3.
                      CurveSample{"SmoothQuarter", Ease, 0.25f, 0.15625f},
                      CurveSample{"SmoothHalf", Ease, 0.5f, 0.5f},
                      CurveSample{"SmoothThreeQuarters", Ease, 0.75f, 0.84375f},
                      CurveSample{"SmoothAfterEndHoldsLast", Ease, 3.0f, 1.0f},
                      // The middle key's slope runs from neighbour to neighbour: 3 over 2 s.
                      CurveSample{"SmoothInnerTangent", Rise, 1.5f, 0.5f * 1 + 0.5f * 3 + 0.125f * 1.5f},
                      CurveSample{"EmptyIsZero", AnimationCurve{}, 1.0f, 0.0f}),
    [](const auto& test) { return std::string(test.param.Name); });

// The neighbour rule alone would give the peak a slope of 0.5 and lift the curve above 1.2 just
// after time 1.
TEST(AnimationCurveSmoothTest, PeakDoesNotOvershoot) {
    const AnimationCurve bounce = AnimationCurve::Smooth({{0, 0}, {1, 1.2f}, {2, 1}});
    // Steps of 1/64 are exact in binary, so the walk meets times 1 and 2 themselves.
    for (float t = 0; t <= 2.0f; t += 1.0f / 64) EXPECT_LE(bounce.Evaluate(t), 1.2f + 1e-6f) << t;
    EXPECT_FLOAT_EQ(bounce.Evaluate(1), 1.2f);
}

} // namespace
