#pragma once

#include <optional>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Ray.h"

namespace engine {

// How world points of a canvas (screen pixels, y up, +Z into the screen) reach the screen: a
// perspective with the eye above the screen centre at EyeDistance, or orthographic when that is 0.
// Drawing and hit tests share it, so a tumbled element is hit where it is drawn.
class Projection {
public:
    // Orthographic, for elements outside any canvas.
    Projection() = default;
    Projection(Vector2 screenSize, float eyeDistance);

    Vector2 ScreenSize() const { return _screenSize; }
    float EyeDistance() const { return _eyeDistance; }
    bool IsOrthographic() const { return _eyeDistance <= 0.0f; }
    friend bool operator==(const Projection&, const Projection&) = default;

    Vector2 WorldToScreen(Vector3 world) const;
    // False for points at or behind the eye, which have no place on the screen.
    bool InFrontOfEye(Vector3 world) const;
    // The line of world points that WorldToScreen sends to this screen point.
    Ray ScreenRay(Vector2 screen) const;
    // Where that line meets the z = 0 plane of an element, in its local space; nullopt when the
    // element is seen edge-on (or has a zero scale).
    std::optional<Vector2> ScreenToLocal(const Matrix4x4& localToWorld, Vector2 screen) const;

private:
    Vector2 Centre() const { return _screenSize * 0.5f; }

    Vector2 _screenSize{};
    float _eyeDistance = 0.0f;
};

} // namespace engine
