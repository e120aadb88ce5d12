/*
 * Computes placement on demand from anchors, pivot, size delta and the chain of parents. No
 * results are cached: rectangles, rotations and matrices recurse up to the root on each call, so a
 * parent's change shows at once. Changes to the rectangle's fields reach the scene through
 * RectChanged, while depth, rotation and scale do not.
 */
#include "engine/core/Transform.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = _owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::RectChanged() { _owner.GetScene().LayoutChanged(); }

void Transform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetSizeDelta({-(left + right), -(bottom + top)});
    // Keeps each edge at its inset wherever the pivot is.
    SetAnchoredPosition({left - (left + right) * _pivot.X, bottom - (bottom + top) * _pivot.Y});
}

void Transform::Place(Vector2 anchor, Vector2 size, Vector2 position) {
    SetAnchors(anchor, anchor);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

Rect Transform::ParentRect() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->GetRect() : Rect{};
}

Rect Transform::GetRect() const {
    const Rect parent = ParentRect();
    // When both anchors coincide, the parent's size drops out and the size delta is the whole
    // size.
    const float width = (_anchorMax.X - _anchorMin.X) * parent.Width + _sizeDelta.X;
    const float height = (_anchorMax.Y - _anchorMin.Y) * parent.Height + _sizeDelta.Y;
    return Rect{-_pivot.X * width, -_pivot.Y * height, width, height};
}

Vector3 Transform::LocalPosition() const {
    const Rect parent = ParentRect();
    // The pivot sits between the anchors as it sits inside the rectangle, then moves by the
    // anchored position.
    const float anchorX = parent.X + parent.Width * (_anchorMin.X + (_anchorMax.X - _anchorMin.X) * _pivot.X);
    const float anchorY = parent.Y + parent.Height * (_anchorMin.Y + (_anchorMax.Y - _anchorMin.Y) * _pivot.Y);
    return Vector3{anchorX + _anchoredPosition.X, anchorY + _anchoredPosition.Y, _localZ};
}

void Transform::SetLocalPosition(Vector3 position) {
    const Vector3 current = LocalPosition();
    // Shifts by the difference from the current position, so anchors and pivot stay as they are.
    SetAnchoredPosition({_anchoredPosition.X + position.X - current.X, _anchoredPosition.Y + position.Y - current.Y});
    _localZ = position.Z;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* parent = ParentTransform();
    // World rotation is parent times local, so the parent's inverse must multiply from the left.
    _localRotation = parent ? parent->Rotation().Inverse() * world : world;
}

Vector3 Transform::LossyScale() const {
    const Matrix4x4 world = LocalToWorld();
    // Measured as lengths, so a mirrored axis reports a positive scale.
    return {world.MultiplyVector(Vector3::Right).Length(), world.MultiplyVector(Vector3::Up).Length(),
            world.MultiplyVector(Vector3::Forward).Length()};
}

Matrix4x4 Transform::LocalMatrix() const { return Matrix4x4::TRS(LocalPosition(), _localRotation, _localScale); }

Matrix4x4 Transform::LocalToWorld() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

} // namespace engine
