/*
 * Builds a transform matrix from its translation, rotation and scale, and inverts a general 4x4
 * matrix through 2x2 minors.
 */
#include "engine/math/Matrix4x4.h"

namespace engine {

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    // The column formulas below hold only for a unit quaternion; one too short to normalise
    // becomes Identity here.
    const Quaternion q = rotation.Normalized();
    const float x = q.X, y = q.Y, z = q.Z, w = q.W;
    // The rotation's columns, each stretched by its axis' scale.
    const Vector3 right = Vector3{1.0f - 2.0f * (y * y + z * z), 2.0f * (x * y + w * z), 2.0f * (x * z - w * y)} * scale.X;
    const Vector3 up = Vector3{2.0f * (x * y - w * z), 1.0f - 2.0f * (x * x + z * z), 2.0f * (y * z + w * x)} * scale.Y;
    const Vector3 forward = Vector3{2.0f * (x * z + w * y), 2.0f * (y * z - w * x), 1.0f - 2.0f * (x * x + y * y)} * scale.Z;
    // Listed column by column to match the storage, so each line of four numbers is not a row.
    return {{right.X, right.Y, right.Z, 0.0f, up.X, up.Y, up.Z, 0.0f, forward.X, forward.Y, forward.Z, 0.0f,
             translation.X, translation.Y, translation.Z, 1.0f}};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // The adjugate over the determinant, from the 2x2 minors of the top two and the bottom two
    // rows (Laplace expansion), in double so that a poorly conditioned transform keeps its digits.
    const auto a = [this](int row, int column) { return static_cast<double>((*this)(row, column)); };
    // s0 to s5 come from rows 0 and 1, c0 to c5 from rows 2 and 3, both over the column pairs 01,
    // 02, 03, 12, 13, 23.
    const double s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    const double s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    const double s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    const double s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    const double s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    const double s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    const double c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    const double c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    const double c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    const double c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    const double c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    const double c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);

    // Each s is paired with the c of the two columns it leaves out. For a scale of (2, 3, 4), s0 =
    // 6 and c5 = 4 are the only non-zero pair, giving 24.
    const double determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Compared with exactly zero, because small scales are still invertible: a uniform 0.001 has a
    // determinant near 1e-9.
    if (determinant == 0.0) return {};
    const double inverse = 1.0 / determinant;

    // Already transposed: entry (row, column) is the cofactor of (column, row). With the scale
    // above, the first entry is 3 * 4 = 12, and 12 / 24 gives 0.5, the inverse of 2.
    const double adjugate[4][4] = {
        {a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3, -a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3,
         a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3, -a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3},
        {-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1, a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1,
         -a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1, a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1},
        {a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0, -a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0,
         a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0, -a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0},
        {-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0, a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0,
         -a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0, a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0},
    };
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(row, column) = static_cast<float>(adjugate[row][column] * inverse);
        }
    }
    return result;
}

} // namespace engine
