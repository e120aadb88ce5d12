/*
 * Checks Matrix4x4 against the same work done with vectors and quaternions, and checks inverses by
 * multiplying them back to the identity. One constant, Sample, serves the composition test and the
 * TRS inverse test. The remaining tests build matrices of their own for what Sample cannot show: a
 * bottom row that matters, a zero determinant and the divide by w.
 */
#include "engine/math/Matrix4x4.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

::testing::AssertionResult NearlyEqual(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    // Stops at the first element out of tolerance and reports its index. The index runs down the
    // columns, so element 12 is row 0, column 3.
    for (int i = 0; i < 16; ++i) {
        if (std::abs(actual.Values[i] - expected.Values[i]) > tolerance) {
            return ::testing::AssertionFailure() << "element " << i << " is " << actual.Values[i] << ", expected "
                                                 << expected.Values[i];
        }
    }
    return ::testing::AssertionSuccess();
}

// The scale is uneven and the rotation turns about three axes, so swapping the factors would
// change the result. The first test repeats these numbers and has to change along with them.
const Matrix4x4 Sample = Matrix4x4::TRS({3.0f, -2.0f, 5.0f}, Quaternion::Euler(30.0f, 45.0f, 60.0f), {2.0f, 0.5f, 3.0f});

} // namespace

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    const Vector3 translation{3.0f, -2.0f, 5.0f};
    const Quaternion rotation = Quaternion::Euler(30.0f, 45.0f, 60.0f);
    const Vector3 scale{2.0f, 0.5f, 3.0f};
    const Vector3 point{1.0f, -4.0f, 0.5f};
    // The reference avoids matrices: scaling gives (2, -2, 1.5), which is then rotated and moved.
    const Vector3 expected = rotation * Vector3::Scale(point, scale) + translation;
    EXPECT_TRUE(Vector3::Approximately(Sample.MultiplyPoint3x4(point), expected));
    EXPECT_TRUE(Vector3::Approximately(Sample.MultiplyPoint(point), expected));
    EXPECT_TRUE(Vector3::Approximately(Sample.MultiplyVector(point), rotation * Vector3::Scale(point, scale)));
    // The rightmost factor acts on the point first, so the scale stands last.
    const Matrix4x4 composed = Matrix4x4::Translate(translation) * Matrix4x4::TRS(Vector3::Zero, rotation, Vector3::One) *
                               Matrix4x4::Scale(scale);
    EXPECT_TRUE(NearlyEqual(composed, Sample));
    EXPECT_EQ(Sample(0, 3), 3.0f);
    EXPECT_EQ(Sample.Values[12], 3.0f);
}

TEST(Matrix4x4Test, InverseOfTrsUndoesIt) {
    EXPECT_TRUE(NearlyEqual(Sample.Inverse() * Sample, Matrix4x4::Identity));
    EXPECT_TRUE(NearlyEqual(Sample * Sample.Inverse(), Matrix4x4::Identity));
    const Vector3 point{7.0f, 8.0f, -9.0f};
    // The looser tolerance leaves room for the rounding of two transforms in a row.
    EXPECT_TRUE(Vector3::Approximately(Sample.Inverse().MultiplyPoint3x4(Sample.MultiplyPoint3x4(point)), point, 1e-4f));
}

TEST(Matrix4x4Test, InverseOfAProjectiveMatrix) {
    // Every element non-zero, including the bottom row, so no term of the expansion is skipped.
    const Matrix4x4 projective{{2.0f, 1.0f, 0.5f, 0.1f, -1.0f, 3.0f, 0.25f, 0.2f, 0.5f, -0.5f, 4.0f, 0.3f, 1.0f, 2.0f,
                                3.0f, 1.5f}};
    EXPECT_TRUE(NearlyEqual(projective.Inverse() * projective, Matrix4x4::Identity));
    EXPECT_TRUE(NearlyEqual(projective * projective.Inverse(), Matrix4x4::Identity));
}

TEST(Matrix4x4Test, SingularMatrixHasTheZeroInverse) {
    // A Y scale of 0 flattens space onto a plane, so the determinant is 0 and no inverse exists.
    // The comparison is exact: huge or NaN elements would fail it.
    const Matrix4x4 flat = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(0.0f, 30.0f, 0.0f), {1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.Inverse(), Matrix4x4{});
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 projective = Matrix4x4::Identity;
    projective(3, 2) = 1.0f; // w = z
    projective(3, 3) = 0.0f;
    // w takes the point's z, here 2, so (2, 4, 2) becomes (1, 2, 1). The 3x4 variant below ignores
    // the bottom row and leaves the point as it is.
    EXPECT_EQ(projective.MultiplyPoint({2.0f, 4.0f, 2.0f}), Vector3(1.0f, 2.0f, 1.0f));
    EXPECT_EQ(projective.MultiplyPoint3x4({2.0f, 4.0f, 2.0f}), Vector3(2.0f, 4.0f, 2.0f));
    EXPECT_EQ(Matrix4x4::Translate({1.0f, 2.0f, 3.0f}).MultiplyVector({1.0f, 1.0f, 1.0f}), Vector3::One);
}
