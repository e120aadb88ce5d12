/*
 * Turns queued pointer events into handler calls on scene objects. Each event is raycast to find
 * the topmost object under it, then hover is updated, then its phase drives the press, drag and
 * click state that is kept between events. Raycasts walk the scene's component list from its end,
 * and handlers are looked for from the hit object up through its parents. Callbacks can destroy or
 * disable components, so targets are held as Refs and looked up again before a call.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

namespace {
// The area a raycast target covers in its object's local space; nullopt for other components.
std::optional<Rect> HitArea(const Component& component) {
    if (!component.IsActiveAndEnabled()) return std::nullopt;
    if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
        if (graphic->RaycastTarget()) return component.GetTransform().GetRect();
    } else if (const auto* collider = dynamic_cast<const BoxCollider2D*>(&component)) {
        return collider->LocalBox();
    }
    return std::nullopt;
}

// A component is hit when it has an area, no group above lets clicks through, the screen point
// maps back onto its plane inside that area, and no mask hides the point there.
bool IsHit(const Component& component, Vector2 screen) {
    const auto area = HitArea(component);
    if (!area) return false;
    const SceneObject& object = component.GetSceneObject();
    if (!CanvasGroup::BlocksRaycastsAt(object)) return false;
    const Canvas* canvas = Canvas::Find(object);
    const Projection projection = canvas ? canvas->GetProjection() : Projection{};
    const auto local = projection.ScreenToLocal(object.GetTransform().LocalToWorld(), screen);
    return local && area->Contains(*local) && RectMask2D::ShowsPoint(object, screen);
}

// Called right before a callback, as an earlier callback may have destroyed or disabled the
// component; null then means that the call is skipped.
PointerHandler* LiveHandler(Component* component) {
    if (!component || !component->IsActiveAndEnabled()) return nullptr;
    return dynamic_cast<PointerHandler*>(component);
}

// Gathers accepted handlers nearest object first, and in component order within one object.
template <class Accept>
void CollectHandlers(SceneObject* from, Accept accept, std::vector<Component*>& out, bool firstOnly) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            PointerHandler* handler = LiveHandler(c.get());
            if (!handler || !accept(*handler)) continue;
            out.push_back(c.get());
            if (firstOnly) return;
        }
    }
}

Component* FindHandler(SceneObject* from, PointerEventKind kind) {
    std::vector<Component*> found;
    CollectHandlers(from, [kind](const PointerHandler& h) { return h.Handles(kind); }, found, true);
    return found.empty() ? nullptr : found.front();
}

bool Holds(const std::vector<Ref<Component>>& list, const Component* component) {
    return std::any_of(list.begin(), list.end(), [component](const auto& r) { return r.Get() == component; });
}
} // namespace

std::vector<SceneObject*> EventSystem::RaycastAll(Scene& scene, Vector2 screen) {
    std::vector<SceneObject*> hits;
    const std::vector<Component*> components = scene.ComponentsInSceneOrder();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        // Comparing with the last hit alone relies on the list keeping an object's components next
        // to each other.
        SceneObject* object = &(*it)->GetSceneObject();
        // A graphic and a collider on one object are one hit.
        if (!hits.empty() && hits.back() == object) continue;
        if (IsHit(**it, screen)) hits.push_back(object);
    }
    return hits;
}

SceneObject* EventSystem::Raycast(Scene& scene, Vector2 screen) {
    const std::vector<Component*> components = scene.ComponentsInSceneOrder();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        if (IsHit(**it, screen)) return &(*it)->GetSceneObject();
    }
    return nullptr;
}

std::optional<Rect> EventSystem::ScreenRect(const SceneObject& object) {
    const Canvas* canvas = Canvas::Find(object);
    if (!canvas) return std::nullopt;
    const Projection projection = canvas->GetProjection();
    const Matrix4x4 toWorld = object.GetTransform().LocalToWorld();
    const Rect rect = object.GetTransform().GetRect();
    Vector2 min{}, max{};
    // A tilted rect does not project to a rectangle, so the result is the box around its four
    // projected corners. One corner behind the eye leaves no usable box.
    const Vector2 corners[] = {rect.Min(), {rect.XMin(), rect.YMax()}, rect.Max(), {rect.XMax(), rect.YMin()}};
    for (size_t i = 0; i < std::size(corners); ++i) {
        const Vector3 world = toWorld.MultiplyPoint3x4({corners[i].X, corners[i].Y, 0.0f});
        if (!projection.InFrontOfEye(world)) return std::nullopt;
        const Vector2 screen = projection.WorldToScreen(world);
        min = i == 0 ? screen : Vector2{std::min(min.X, screen.X), std::min(min.Y, screen.Y)};
        max = i == 0 ? screen : Vector2{std::max(max.X, screen.X), std::max(max.Y, screen.Y)};
    }
    // Flips Y so that it counts down from the top: with a screen height of 1920, a highest corner
    // at 1900 gives 20.
    return Rect{min.X, projection.ScreenSize().Y - max.Y, max.X - min.X, max.Y - min.Y};
}

void EventSystem::ProcessPointerQueue() {
    auto& queue = Input::PointerQueue();
    while (!queue.empty()) {
        // Copied and removed before it is handled, so a handler may add events; the same loop then
        // processes them.
        const PointerEvent event = queue.front();
        queue.pop_front();
        Process(event);
    }
}

void EventSystem::Process(const PointerEvent& event) {
    const Ref<SceneObject> hit = Raycast(_scene, event.Position);
    // A press that never saw its release (a lost touch) ends before the next one starts.
    if (event.Phase == PointerPhase::Down) {
        // Built before _pressPosition is overwritten, so the old press ends with its own start.
        // The null hit keeps it from clicking.
        const PointerEventData lost{event.Position, _pressPosition};
        EndDrag(lost);
        EndPress(nullptr, lost);
        _pressPosition = event.Position;
    }
    const PointerEventData data{event.Position, _pressPosition, event.ScrollDelta};
    // Hover comes first, so a touch that lands on an object enters it before pressing it.
    UpdateHover(hit.Get(), data);
    switch (event.Phase) {
    case PointerPhase::Down:
        _pointerDown = true;
        // The three handlers may sit on different objects: a button inside a draggable list takes
        // the press and click while the list takes the drag.
        _pressHandler = FindHandler(hit.Get(), PointerEventKind::Down);
        _clickHandler = FindHandler(hit.Get(), PointerEventKind::Click);
        _dragHandler = FindHandler(hit.Get(), PointerEventKind::Drag);
        if (PointerHandler* handler = LiveHandler(_pressHandler.Get())) handler->OnPointerDown(data);
        break;
    case PointerPhase::Up:
        // A release far from the press may arrive without a move between them. Moving first lets
        // it become a drag, which drops the click.
        MovePress(data);
        EndDrag(data);
        EndPress(hit, data);
        break;
    case PointerPhase::Move: MovePress(data); break;
    case PointerPhase::Scroll:
        if (PointerHandler* handler = LiveHandler(FindHandler(hit.Get(), PointerEventKind::Scroll))) handler->OnScroll(data);
        break;
    }
}

void EventSystem::MovePress(const PointerEventData& data) {
    if (!_pointerDown) return;
    PointerHandler* handler = LiveHandler(_dragHandler.Get());
    if (!handler) return;
    if (!_dragging) {
        if ((data.Position - data.PressPosition).Length() < DragThreshold) return;
        _dragging = true;
        // The press turns into a drag: whatever was pressed lets go and will not be clicked.
        const Ref<Component> pressed = std::exchange(_pressHandler, nullptr);
        _clickHandler = nullptr;
        if (PointerHandler* press = LiveHandler(pressed.Get())) press->OnPointerUp(data);
        // Looked up again after each callback, since letting go or beginning the drag may have
        // removed the handler.
        handler = LiveHandler(_dragHandler.Get());
        if (!handler) return;
        handler->OnBeginDrag(data);
        handler = LiveHandler(_dragHandler.Get());
        if (!handler) return;
    }
    handler->OnDrag(data);
}

// State is cleared before OnEndDrag runs, so the drag is already over for whatever that handler
// triggers.
void EventSystem::EndDrag(const PointerEventData& data) {
    const Ref<Component> dragged = std::exchange(_dragHandler, nullptr);
    const bool wasDragging = std::exchange(_dragging, false);
    _pointerDown = false;
    if (!wasDragging) return;
    if (PointerHandler* handler = LiveHandler(dragged.Get())) handler->OnEndDrag(data);
}

void EventSystem::EndPress(const Ref<SceneObject>& hit, const PointerEventData& data) {
    const Ref<Component> pressed = _pressHandler;
    const Ref<Component> clicked = _clickHandler;
    _pressHandler = nullptr;
    _clickHandler = nullptr;
    if (PointerHandler* handler = LiveHandler(pressed.Get())) handler->OnPointerUp(data);
    // Read through the Ref: the up handler may have destroyed the hit object.
    if (clicked && hit && FindHandler(hit.Get(), PointerEventKind::Click) == clicked.Get()) {
        if (PointerHandler* handler = LiveHandler(clicked.Get())) handler->OnPointerClick(data);
    }
}

void EventSystem::UpdateHover(SceneObject* hit, const PointerEventData& data) {
    std::vector<Component*> found;
    CollectHandlers(
        hit, [](const PointerHandler& h) { return h.Handles(PointerEventKind::Enter) || h.Handles(PointerEventKind::Exit); },
        found, false);
    const std::vector<Ref<Component>> now(found.begin(), found.end());
    const std::vector<Ref<Component>> before = std::move(_hovered);
    // Stored before the callbacks run, so they already see the new hover list.
    _hovered = now;
    // Exits run innermost first and before the enters. Moving from A to B, both inside P, exits A
    // and enters B, while P is in both lists and hears nothing.
    for (const auto& old : before) {
        PointerHandler* handler = LiveHandler(old.Get());
        if (handler && !Holds(now, old.Get()) && handler->Handles(PointerEventKind::Exit)) handler->OnPointerExit(data);
    }
    // Outermost first, as the pointer crosses into the parent before the child.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        PointerHandler* handler = LiveHandler(it->Get());
        if (handler && !Holds(before, it->Get()) && handler->Handles(PointerEventKind::Enter)) handler->OnPointerEnter(data);
    }
}

} // namespace engine
