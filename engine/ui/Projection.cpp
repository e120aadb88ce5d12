/*
 * Maps points between world space and the screen, with the z = 0 plane landing on itself.
 * ScreenRay runs WorldToScreen backwards, and ScreenToLocal carries that ray into an element's
 * space to meet its plane.
 */
#include "engine/ui/Projection.h"

#include <cmath>

namespace engine {

Projection::Projection(Vector2 screenSize, float eyeDistance)
    : _screenSize(screenSize), _eyeDistance(eyeDistance > 0.0f ? eyeDistance : 0.0f) {}

Vector2 Projection::WorldToScreen(Vector3 world) const {
    const Vector2 flat{world.X, world.Y};
    if (IsOrthographic()) return flat;
    // At eye distance 1000, a point at z 1000 is drawn at half its offset from the centre. The
    // divisor reaches zero at the eye, so InFrontOfEye has to hold first.
    return Centre() + (flat - Centre()) * (_eyeDistance / (_eyeDistance + world.Z));
}

bool Projection::InFrontOfEye(Vector3 world) const { return IsOrthographic() || _eyeDistance + world.Z > 0.0f; }

Ray Projection::ScreenRay(Vector2 screen) const {
    if (IsOrthographic()) return {{screen.X, screen.Y, 0.0f}, Vector3::Forward};
    const Vector2 c = Centre();
    return {{c.X, c.Y, -_eyeDistance}, {screen.X - c.X, screen.Y - c.Y, _eyeDistance}};
}

std::optional<Vector2> Projection::ScreenToLocal(const Matrix4x4& localToWorld, Vector2 screen) const {
    const Ray world = ScreenRay(screen);
    const Matrix4x4 worldToLocal = localToWorld.Inverse();
    const Ray local{worldToLocal.MultiplyPoint3x4(world.Origin), worldToLocal.MultiplyVector(world.Direction)};
    // A near-zero depth step means the plane is seen edge-on: no single point to hit.
    const float step = local.Direction.Z;
    // The limit is relative to the direction's length, so it tests the angle whatever the
    // element's scale.
    if (std::abs(step) < 1e-6f * std::max(local.Direction.Length(), 1e-6f)) return std::nullopt;
    const Vector3 hit = local.PointAt(-local.Origin.Z / step);
    return Vector2{hit.X, hit.Y};
}

} // namespace engine
