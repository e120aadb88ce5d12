/*
 * A 3D float vector with its products, blending and arithmetic, used by the quaternion and matrix
 * types. The binary operators work by applying the compound ones to a copy of an operand, so a
 * change to the compound form reaches both.
 */
#pragma once

#include "engine/math/MathUtil.h"

namespace engine {

// Left-handed and Y-up: +X right, +Y up, +Z forward (into the screen), so Cross(Right, Up) is
// Forward.
struct Vector3 {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;

    static const Vector3 Zero;
    static const Vector3 One;
    // Quaternion::Euler turns about these three axes, so their directions also fix what its x, y
    // and z angles mean.
    static const Vector3 Right;
    static const Vector3 Up;
    static const Vector3 Forward;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    float Length() const;
    // A vector too short to have a meaningful direction (length 1e-5 or less) gives Zero.
    Vector3 Normalized() const;

    // The dot product of a vector with itself is its squared length, which Length takes the root
    // of.
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
    // The order of the operands matters: swapping them negates the result. Right and Up give Z = 1
    // * 1 - 0 * 0 = 1, while Up and Right give -1. Parallel vectors give Zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    // Not clamped, so t = -0.5 between 0 and 10 gives -5.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {MathUtil::LerpUnclamped(a.X, b.X, t), MathUtil::LerpUnclamped(a.Y, b.Y, t),
                MathUtil::LerpUnclamped(a.Z, b.Z, t)};
    }
    // t is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, MathUtil::Clamp01(t)); }
    // Every component within epsilon.
    static constexpr bool Approximately(Vector3 a, Vector3 b, float epsilon = 1e-5f) {
        // A NaN component fails its comparison, so such a vector matches nothing, itself included.
        return std::abs(a.X - b.X) <= epsilon && std::abs(a.Y - b.Y) <= epsilon && std::abs(a.Z - b.Z) <= epsilon;
    }

    constexpr Vector3 operator-() const { return {-X, -Y, -Z}; }
    constexpr Vector3& operator+=(Vector3 other) { X += other.X; Y += other.Y; Z += other.Z; return *this; }
    constexpr Vector3& operator-=(Vector3 other) { X -= other.X; Y -= other.Y; Z -= other.Z; return *this; }
    constexpr Vector3& operator*=(float scalar) { X *= scalar; Y *= scalar; Z *= scalar; return *this; }
    // A zero scalar gives infinities or NaN, so Normalized tests the length before it divides.
    constexpr Vector3& operator/=(float scalar) { X /= scalar; Y /= scalar; Z /= scalar; return *this; }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return a += b; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return a -= b; }
    friend constexpr Vector3 operator*(Vector3 v, float scalar) { return v *= scalar; }
    friend constexpr Vector3 operator*(float scalar, Vector3 v) { return v *= scalar; }
    friend constexpr Vector3 operator/(Vector3 v, float scalar) { return v /= scalar; }
    // Exact comparison; use Approximately for computed values.
    friend constexpr bool operator==(Vector3 a, Vector3 b) = default;
};

// Defined after the struct because a constexpr object needs its type to be complete.
inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, 1.0f};

} // namespace engine
