/*
 * A 2D float vector with its arithmetic. The compound operators do the work on the components, and
 * the binary ones apply them to a copy of an operand. Everything except Length and Normalized is
 * defined inline here.
 */
#pragma once

#include "engine/math/MathUtil.h"

namespace engine {

struct Vector2 {
    float X = 0.0f;
    float Y = 0.0f;

    // Only declared here, since the type is still incomplete inside its own body; the values
    // follow after the struct.
    static const Vector2 Zero;
    static const Vector2 One;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    float Length() const;
    // A vector too short to have a meaningful direction (length 1e-5 or less) gives Zero.
    Vector2 Normalized() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    // Multiplies matching components and keeps them apart: (2, 3) and (4, 5) give (8, 15), where
    // Dot gives 23.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.X * b.X, a.Y * b.Y}; }
    // A t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {MathUtil::LerpUnclamped(a.X, b.X, t), MathUtil::LerpUnclamped(a.Y, b.Y, t)};
    }
    // t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, MathUtil::Clamp01(t)); }
    // Every component within epsilon.
    static constexpr bool Approximately(Vector2 a, Vector2 b, float epsilon = 1e-5f) {
        return std::abs(a.X - b.X) <= epsilon && std::abs(a.Y - b.Y) <= epsilon;
    }

    constexpr Vector2 operator-() const { return {-X, -Y}; }
    constexpr Vector2& operator+=(Vector2 other) { X += other.X; Y += other.Y; return *this; }
    constexpr Vector2& operator-=(Vector2 other) { X -= other.X; Y -= other.Y; return *this; }
    constexpr Vector2& operator*=(float scalar) { X *= scalar; Y *= scalar; return *this; }
    constexpr Vector2& operator/=(float scalar) { X /= scalar; Y /= scalar; return *this; }

    // The left operand is taken by value, so += changes the copy and not the caller's vector.
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return a -= b; }
    friend constexpr Vector2 operator*(Vector2 v, float scalar) { return v *= scalar; }
    friend constexpr Vector2 operator*(float scalar, Vector2 v) { return v *= scalar; }
    friend constexpr Vector2 operator/(Vector2 v, float scalar) { return v /= scalar; }
    // Exact comparison; use Approximately for computed values.
    friend constexpr bool operator==(Vector2 a, Vector2 b) = default;
};

// Being inline lets several source files include this header without duplicate definitions.
inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};

} // namespace engine
