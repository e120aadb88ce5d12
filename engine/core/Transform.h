#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

// Every scene object's placement. It is a rectangle laid out in its parent's rectangle (anchors,
// pivot, size delta, anchored position) plus a depth, a rotation and a scale, so UI and 3D
// motion share one transform. Objects that are not UI simply keep a zero-sized rectangle.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    SceneObject& Owner() const { return _owner; }

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 SizeDelta() const { return _sizeDelta; }
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    // The rect's fields are what layout reads: a real change is reported to the scene.
    void SetAnchorMin(Vector2 v) { SetRectField(_anchorMin, v); }
    void SetAnchorMax(Vector2 v) { SetRectField(_anchorMax, v); }
    void SetAnchors(Vector2 min, Vector2 max) {
        SetRectField(_anchorMin, min);
        SetRectField(_anchorMax, max);
    }
    void SetPivot(Vector2 v) { SetRectField(_pivot, v); }
    void SetSizeDelta(Vector2 v) { SetRectField(_sizeDelta, v); }
    void SetAnchoredPosition(Vector2 v) { SetRectField(_anchoredPosition, v); }
    // Fills the parent with the given insets (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Anchors and pivot at one point of the parent, with a fixed size.
    void Place(Vector2 anchor, Vector2 size, Vector2 position = {});

    // The rectangle in the object's own space, relative to its pivot.
    Rect GetRect() const;
    // The parent's rectangle, or an empty rectangle for a root.
    Rect ParentRect() const;

    float LocalZ() const { return _localZ; }
    void SetLocalZ(float z) { _localZ = z; }
    // Position of the pivot in the parent's space.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);

    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q) { _localRotation = q; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Rotation about the object's own axes.
    void Rotate(Vector3 degrees) { _localRotation = _localRotation * Quaternion::Euler(degrees); }

    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { _localScale = s; }
    // The world scale along the object's own axes (exact unless a parent is both turned and
    // unevenly scaled).
    Vector3 LossyScale() const;

    Matrix4x4 LocalMatrix() const;
    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 Position() const { return LocalToWorld().MultiplyPoint3x4(Vector3{}); }

private:
    const Transform* ParentTransform() const;
    void SetRectField(Vector2& field, Vector2 value) {
        if (field == value) return;
        field = value;
        RectChanged();
    }
    void RectChanged();

    SceneObject& _owner;
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{};
    Vector2 _anchoredPosition{};
    float _localZ = 0.0f;
    Quaternion _localRotation = Quaternion::Identity;
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
};

} // namespace engine
