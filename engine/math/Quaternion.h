#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion (X, Y, Z imaginary, W real).
//
// Handedness: the space is left-handed and Y-up (+X right, +Y up, +Z forward), and a positive
// angle turns by the left-hand rule: clockwise when seen from the positive end of the axis
// looking toward the origin. Concretely:
//   Euler(0, 0, 90) * (1, 0, 0) == (0, 1, 0)    (about Z, +X turns toward +Y)
//   Euler(0, 90, 0) * (0, 0, 1) == (1, 0, 0)    (about Y, +Z turns toward +X)
//   Euler(90, 0, 0) * (0, 1, 0) == (0, 0, 1)    (about X, +Y turns toward +Z)
//
// Euler angles are in degrees and applied Z first, then X, then Y, each about the fixed world
// axes: Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
//
// Composition: a * b rotates by b first, then by a. So parent * child gives a child's world
// rotation, and local = local * delta turns an object about its own axes.
struct Quaternion {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f; // a default-constructed rotation is the identity, not the zero quaternion

    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.X, degrees.Y, degrees.Z); }
    // A zero axis gives Identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    // The Euler angles (same order as Euler), each in [0, 360). Of the triples that give one
    // rotation, the reading is the one with X in [0, 90] or [270, 360); Euler of the reading
    // gives the same rotation back. At gimbal lock (X at 90 or 270) only Y - Z (X = 90) or Y + Z
    // (X = 270) is defined; the reading puts all of it in Y and gives Z = 0, so a roll about
    // Z never appears without a reason. Rotations within about 0.03 degrees of lock are read
    // as locked: closer than that, float noise would decide how the turn splits between Y and Z.
    Vector3 EulerAngles() const;

    // The conjugate divided by the squared norm, so it also undoes a non-unit quaternion.
    Quaternion Inverse() const;
    // A quaternion too short to normalise gives Identity.
    Quaternion Normalized() const;

    static constexpr float Dot(Quaternion a, Quaternion b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W; }
    // The angle in degrees, in [0, 180], of the rotation that takes a to b.
    static float Angle(Quaternion a, Quaternion b);
    // Along the shorter arc; t is clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // q and -q are the same rotation, so either may match within epsilon per component.
    static bool Approximately(Quaternion a, Quaternion b, float epsilon = 1e-5f);

    // The same rotation with every component negated.
    constexpr Quaternion operator-() const { return {-X, -Y, -Z, -W}; }

    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.W * b.X + a.X * b.W + a.Y * b.Z - a.Z * b.Y,
                a.W * b.Y - a.X * b.Z + a.Y * b.W + a.Z * b.X,
                a.W * b.Z + a.X * b.Y - a.Y * b.X + a.Z * b.W,
                a.W * b.W - a.X * b.X - a.Y * b.Y - a.Z * b.Z};
    }
    // Rotates a point; the quaternion must be of unit length.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 axis{q.X, q.Y, q.Z};
        const Vector3 twice = 2.0f * Vector3::Cross(axis, v);
        return v + q.W * twice + Vector3::Cross(axis, twice);
    }
    // Exact comparison of the four components; see Approximately for the same rotation.
    friend constexpr bool operator==(Quaternion a, Quaternion b) = default;
};

inline constexpr Quaternion Quaternion::Identity{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace engine
