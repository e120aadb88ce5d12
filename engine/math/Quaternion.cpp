#include "engine/math/Quaternion.h"

#include "engine/math/Matrix4x4.h"

#include <numbers>

namespace engine {

namespace {

// Pitch whose cosine is below this (about 0.03 degrees from +-90) counts as gimbal lock. The
// matrix elements carry float noise near 1e-7, and the split of the turn between yaw and roll
// is only as good as that noise divided by the cosine: its square root balances that error
// against the error of snapping to the lock.
constexpr float GimbalCosine = 5e-4f;

// An angle from atan2, as degrees in [0, 360).
float ToDegrees(float radians) { return MathUtil::Repeat(radians * MathUtil::Rad2Deg, 360.0f); }

Quaternion WeightedSum(Quaternion a, float weightA, Quaternion b, float weightB) {
    return {a.X * weightA + b.X * weightB, a.Y * weightA + b.Y * weightB, a.Z * weightA + b.Z * weightB,
            a.W * weightA + b.W * weightB};
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero) return Identity;
    // Half the angle in double, so that quarter turns come out as close to exact as a float allows.
    const double half = static_cast<double>(degrees) * std::numbers::pi / 360.0;
    const float sine = static_cast<float>(std::sin(half));
    return {unit.X * sine, unit.Y * sine, unit.Z * sine, static_cast<float>(std::cos(half))};
}

Vector3 Quaternion::EulerAngles() const {
    // Read from R = Ry(yaw) * Rx(pitch) * Rz(roll), whose elements (row, column) give
    // m12 = -sin(pitch), (m10, m11) = cos(pitch) (sin, cos)(roll), (m02, m22) = cos(pitch) (sin, cos)(yaw).
    const Matrix4x4 m = Matrix4x4::TRS(Vector3::Zero, *this, Vector3::One);
    const float sinPitch = -m(1, 2);
    const float cosPitch = std::hypot(m(1, 0), m(1, 1));
    if (cosPitch < GimbalCosine) {
        // Locked: row 0 is (cos, sin, 0) of yaw - roll at +90 and (cos, -sin, 0) of yaw + roll at -90.
        if (sinPitch > 0.0f) return {90.0f, ToDegrees(std::atan2(m(0, 1), m(0, 0))), 0.0f};
        return {270.0f, ToDegrees(std::atan2(-m(0, 1), m(0, 0))), 0.0f};
    }
    return {ToDegrees(std::atan2(sinPitch, cosPitch)), ToDegrees(std::atan2(m(0, 2), m(2, 2))),
            ToDegrees(std::atan2(m(1, 0), m(1, 1)))};
}

Quaternion Quaternion::Inverse() const {
    const float normSquared = Dot(*this, *this);
    return {-X / normSquared, -Y / normSquared, -Z / normSquared, W / normSquared};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f) return Identity;
    return {X / length, Y / length, Z / length, W / length};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // From the relative rotation's half-angle sine and cosine: acos of the dot product alone loses
    // all precision for small angles.
    const Quaternion relative = a.Inverse() * b;
    const float sine = Vector3{relative.X, relative.Y, relative.Z}.Length();
    return 2.0f * std::atan2(sine, std::abs(relative.W)) * MathUtil::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    const float clamped = MathUtil::Clamp01(t);
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        b = -b;
        cosine = -cosine;
    }
    // Nearly parallel: the arc is a straight line to float precision and sin(theta) would be ~0.
    if (cosine > 0.9995f) return WeightedSum(a, 1.0f - clamped, b, clamped).Normalized();
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    return WeightedSum(a, std::sin((1.0f - clamped) * theta) / sine, b, std::sin(clamped * theta) / sine)
        .Normalized();
}

bool Quaternion::Approximately(Quaternion a, Quaternion b, float epsilon) {
    const auto near = [epsilon](Quaternion p, Quaternion q) {
        return std::abs(p.X - q.X) <= epsilon && std::abs(p.Y - q.Y) <= epsilon && std::abs(p.Z - q.Z) <= epsilon &&
               std::abs(p.W - q.W) <= epsilon;
    };
    return near(a, b) || near(a, -b);
}

} // namespace engine
