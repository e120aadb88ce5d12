#pragma once

#include <optional>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// Turns the frame's pointer events into calls on pointer handlers. Each event is tested against
// the raycast targets (graphics with RaycastTarget and box colliders, active and enabled, not
// under a canvas group that lets rays through, inside every rect mask above them) in draw order,
// and the topmost hit decides. A press that travels DragThreshold pixels becomes a drag of the
// nearest drag handler above the pressed object: the press ends there without a click. One
// instance per scene, installed with the UI systems.
class EventSystem {
public:
    static constexpr float DragThreshold = 16.0f;

    explicit EventSystem(Scene& scene) : _scene(scene) {}

    // Drains Input::PointerQueue() in order.
    void ProcessPointerQueue();
    void Process(const PointerEvent& event);

    // The objects whose targets contain the screen point (pixels, origin bottom-left), topmost first.
    static std::vector<SceneObject*> RaycastAll(Scene& scene, Vector2 screen);
    static SceneObject* Raycast(Scene& scene, Vector2 screen);
    // The bounds of the object's projected rect in screen pixels with the origin at the TOP-left;
    // nullopt outside a canvas or when a corner lies behind the eye.
    static std::optional<Rect> ScreenRect(const SceneObject& object);

private:
    void UpdateHover(SceneObject* hit, const PointerEventData& data);
    void EndPress(const Ref<SceneObject>& hit, const PointerEventData& data);
    // Starts the drag once the press has travelled far enough, then follows it.
    void MovePress(const PointerEventData& data);
    void EndDrag(const PointerEventData& data);

    Scene& _scene;
    // The enter/exit handlers under the pointer, deepest first.
    std::vector<Ref<Component>> _hovered;
    Ref<Component> _pressHandler;
    Ref<Component> _clickHandler;
    Ref<Component> _dragHandler;
    bool _pointerDown = false;
    bool _dragging = false;
    Vector2 _pressPosition{};
};

} // namespace engine
