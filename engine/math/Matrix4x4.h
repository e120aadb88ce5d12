#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

namespace engine {

// A 4x4 transform for column vectors: a point p maps to M * p, so A * B applies B first and
// TRS is T * R * S. Stored column-major: element (row, column) is Values[column * 4 + row], so
// the translation is Values[12..14].
struct Matrix4x4 {
    std::array<float, 16> Values{};

    static const Matrix4x4 Identity;

    constexpr float operator()(int row, int column) const { return Values[column * 4 + row]; }
    constexpr float& operator()(int row, int column) { return Values[column * 4 + row]; }

    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 translation);
    static constexpr Matrix4x4 Scale(Vector3 scale);

    // The general inverse. A singular matrix (a zero scale, say, while an element tweens in from
    // nothing) has none and gives the all-zero matrix.
    Matrix4x4 Inverse() const;

    // The full projective transform, divided by the resulting w.
    constexpr Vector3 MultiplyPoint(Vector3 point) const {
        const float w = Row(3, point, 1.0f);
        return Vector3{Row(0, point, 1.0f), Row(1, point, 1.0f), Row(2, point, 1.0f)} / w;
    }
    // Affine only (the bottom row is taken as 0 0 0 1): cheaper where no projection is involved.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {Row(0, point, 1.0f), Row(1, point, 1.0f), Row(2, point, 1.0f)};
    }
    // A direction: rotation and scale, no translation.
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {Row(0, vector, 0.0f), Row(1, vector, 0.0f), Row(2, vector, 0.0f)};
    }

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 product;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                float sum = 0.0f;
                for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, column);
                product(row, column) = sum;
            }
        }
        return product;
    }
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;

private:
    // One row of this matrix times (v, w).
    constexpr float Row(int row, Vector3 v, float w) const {
        return (*this)(row, 0) * v.X + (*this)(row, 1) * v.Y + (*this)(row, 2) * v.Z + (*this)(row, 3) * w;
    }
};

inline constexpr Matrix4x4 Matrix4x4::Identity{{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                                0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}};

constexpr Matrix4x4 Matrix4x4::Translate(Vector3 translation) {
    Matrix4x4 result = Identity;
    result(0, 3) = translation.X;
    result(1, 3) = translation.Y;
    result(2, 3) = translation.Z;
    return result;
}

constexpr Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result = Identity;
    result(0, 0) = scale.X;
    result(1, 1) = scale.Y;
    result(2, 2) = scale.Z;
    return result;
}

} // namespace engine
