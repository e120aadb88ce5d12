#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class SceneObject;

// A scroll view: its object is the viewport, and a child content rect moves inside it under a
// drag, keeps moving after a fling and slows down, springs back when pulled past an edge, and
// follows the mouse wheel. Put a RectMask2D on the same object to clip the content to it. All
// motion runs in real time, so lists scroll while the game is paused.
class ScrollRect : public Component, public PointerHandler {
public:
    // A direct child of this object, moved by its anchored position.
    SceneObject* Content() const { return _content.Get(); }
    void SetContent(SceneObject* content) { _content = content; }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    // Seconds the content takes to spring back inside the edges.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds > 0.0f ? seconds : 0.01f; }
    // The share of a fling's speed left after one second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate < 0.0f ? 0.0f : (rate > 1.0f ? 1.0f : rate); }
    // Canvas units per wheel notch.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    // The content's anchored position, canvas units.
    Vector2 ScrollPosition() const;
    void SetScrollPosition(Vector2 position);
    // 0 to 1 on each axis: x 0 at the left edge, y 1 at the top edge; 0 where nothing scrolls.
    Vector2 NormalizedPosition() const;
    // Canvas units per second.
    Vector2 Velocity() const { return _velocity; }
    bool Dragging() const { return _dragging; }
    // At rest inside its edges.
    bool Settled() const;

    bool Handles(PointerEventKind kind) const override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The content's rect in the viewport's space, as it would be at the given anchored position.
    Rect ContentBounds(Vector2 position) const;
    // What moves the content from that position back inside the edges; zero when it is inside.
    Vector2 EdgeOffset(Vector2 position) const;
    std::optional<Vector2> PointerInViewport(Vector2 screen) const;
    Vector2 OnlyScrolledAxes(Vector2 v) const;

    Ref<SceneObject> _content;
    bool _horizontal = false;
    bool _vertical = true;
    float _elasticity = 0.1f;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 90.0f;

    bool _dragging = false;
    Vector2 _pointerStart{};
    Vector2 _contentStart{};
    Vector2 _velocity{};
    Vector2 _previousPosition{};
};

} // namespace engine
