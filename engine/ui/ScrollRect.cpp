#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.X : v.Y; }
float OnAxis(Vector2 v, int axis) { return axis == 0 ? v.X : v.Y; }

// How far content pulled `beyond` past an edge is shown to go: it follows less and less the
// further it is pulled, never more than one view size.
float RubberBand(float beyond, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float reach = 1.0f - 1.0f / (std::abs(beyond) * 0.55f / viewSize + 1.0f);
    return reach * viewSize * MathUtil::Sign(beyond);
}

// One step of a critically damped spring towards the target, which never overshoots it.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float pull = (velocity + omega * change) * dt;
    velocity = (velocity - omega * pull) * decay;
    return target + (change + pull) * decay;
}

constexpr float StillSpeed = 1.0f;   // canvas units per second
constexpr float CloseEnough = 0.05f; // canvas units from an edge

} // namespace

bool ScrollRect::Handles(PointerEventKind kind) const {
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag ||
           kind == PointerEventKind::Scroll;
}

Vector2 ScrollRect::ScrollPosition() const {
    const SceneObject* content = _content.Get();
    return content ? content->GetTransform().AnchoredPosition() : Vector2::Zero;
}

void ScrollRect::SetScrollPosition(Vector2 position) {
    if (SceneObject* content = _content.Get()) content->GetTransform().SetAnchoredPosition(position);
    _velocity = Vector2::Zero;
}

Rect ScrollRect::ContentBounds(Vector2 position) const {
    const Transform& content = _content->GetTransform();
    const Rect rect = content.GetRect();
    // The anchored position is the only part of the content's placement that scrolling changes.
    const Vector3 pivot = content.LocalPosition();
    const Vector2 shift = position - content.AnchoredPosition();
    return {pivot.X + shift.X + rect.X, pivot.Y + shift.Y + rect.Y, rect.Width, rect.Height};
}

Vector2 ScrollRect::EdgeOffset(Vector2 position) const {
    if (!_content) return Vector2::Zero;
    const Rect view = GetTransform().GetRect();
    const Rect content = ContentBounds(position);
    Vector2 offset{};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) continue;
        const float viewMin = OnAxis(view.Min(), axis), viewMax = OnAxis(view.Max(), axis);
        const float contentMin = OnAxis(content.Min(), axis), contentMax = OnAxis(content.Max(), axis);
        // Content shorter than the view rests at its start: the left edge, or the top edge.
        if (contentMax - contentMin <= viewMax - viewMin) {
            AxisOf(offset, axis) = axis == 0 ? viewMin - contentMin : viewMax - contentMax;
        } else if (contentMin > viewMin) {
            AxisOf(offset, axis) = viewMin - contentMin;
        } else if (contentMax < viewMax) {
            AxisOf(offset, axis) = viewMax - contentMax;
        }
    }
    return offset;
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!_content) return Vector2::Zero;
    const Rect view = GetTransform().GetRect();
    const Rect content = ContentBounds(ScrollPosition());
    const float travelX = content.Width - view.Width, travelY = content.Height - view.Height;
    return {travelX > 0.0f ? MathUtil::Clamp01((view.X - content.X) / travelX) : 0.0f,
            travelY > 0.0f ? MathUtil::Clamp01((view.Y - content.Y) / travelY) : 0.0f};
}

bool ScrollRect::Settled() const { return !_dragging && _velocity == Vector2::Zero && EdgeOffset(ScrollPosition()) == Vector2::Zero; }

std::optional<Vector2> ScrollRect::PointerInViewport(Vector2 screen) const {
    const Canvas* canvas = Canvas::Find(GetSceneObject());
    const Projection projection = canvas ? canvas->GetProjection() : Projection{};
    return projection.ScreenToLocal(GetTransform().LocalToWorld(), screen);
}

Vector2 ScrollRect::OnlyScrolledAxes(Vector2 v) const { return {_horizontal ? v.X : 0.0f, _vertical ? v.Y : 0.0f}; }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    // From where the finger went down, so the content stays under it.
    const auto pointer = PointerInViewport(data.PressPosition);
    if (!_content || !pointer) return;
    _dragging = true;
    _pointerStart = *pointer;
    _contentStart = ScrollPosition();
    _previousPosition = _contentStart;
    _velocity = Vector2::Zero;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!_dragging || !_content) return;
    const auto pointer = PointerInViewport(data.Position);
    if (!pointer) return;
    Vector2 position = _contentStart + OnlyScrolledAxes(*pointer - _pointerStart);
    // Past an edge the content follows the finger only part of the way.
    const Vector2 offset = EdgeOffset(position);
    const Vector2 viewSize = GetTransform().GetRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = -OnAxis(offset, axis);
        if (beyond != 0.0f) AxisOf(position, axis) += OnAxis(offset, axis) + RubberBand(beyond, OnAxis(viewSize, axis));
    }
    _content->GetTransform().SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
    if (!_content) return;
    // Wheel up shows what lies above (the content moves down), right what lies to the right; the
    // wheel never pulls past an edge.
    Vector2 position = ScrollPosition() + OnlyScrolledAxes(-data.ScrollDelta) * _scrollSensitivity;
    position += EdgeOffset(position);
    SetScrollPosition(position);
}

void ScrollRect::LateUpdate() {
    SceneObject* content = _content.Get();
    const float dt = Time::UnscaledDeltaTime();
    if (!content || dt <= 0.0f) return;
    Vector2 position = content->GetTransform().AnchoredPosition();
    if (_dragging) {
        // The finger's speed, smoothed over the last few frames, is what a release flings.
        const Vector2 speed = (position - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, speed, dt * 10.0f);
        _previousPosition = position;
        return;
    }
    const Vector2 offset = EdgeOffset(position);
    if (offset == Vector2::Zero && _velocity == Vector2::Zero) return;
    for (int axis = 0; axis < 2; ++axis) {
        float& at = AxisOf(position, axis);
        float& speed = AxisOf(_velocity, axis);
        if (OnAxis(offset, axis) != 0.0f) {
            const float target = at + OnAxis(offset, axis);
            at = SpringTowards(at, target, speed, _elasticity, dt);
            if (std::abs(target - at) < CloseEnough && std::abs(speed) < StillSpeed) {
                at = target;
                speed = 0.0f;
            }
        } else {
            speed *= std::pow(_decelerationRate, dt);
            if (std::abs(speed) < StillSpeed) speed = 0.0f;
            at += speed * dt;
        }
    }
    content->GetTransform().SetAnchoredPosition(position);
    _previousPosition = position;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = Vector2::Zero;
}

} // namespace engine
