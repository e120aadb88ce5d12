/*
 * Moves a keyboard focus over pressable objects and turns key presses into pointer events. In
 * Update, arrows rebuild the rows of reachable targets and pick a neighbour, while Space or Return
 * feeds a pointer Down at the focused target's centre, with the matching Up once neither key is
 * held. LateUpdate then settles the focus from the pending offers where needed and fits this
 * element around the focused rect. Offers wait in _offers, and _freshFrames decides how strictly
 * they are judged.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FirstFocus.h"
#include "engine/ui/OutOfFocusOrder.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
// Long enough for a panel's entrance, during which the screen it covers still takes the presses.
constexpr int FreshOfferFrames = 120;

bool IsPressTarget(const Component& component) {
    if (!component.IsActiveAndEnabled()) return false;
    return dynamic_cast<const Selectable*>(&component) != nullptr || dynamic_cast<const BoxCollider2D*>(&component) != nullptr;
}

bool IsInFocusOrder(const SceneObject& object) { return object.GetComponent<OutOfFocusOrder>() == nullptr; }

// Walks up from the hit, so a hit on a child counts as one on the object; a null hit gives false.
bool IsSelfOrBelow(const SceneObject* hit, const SceneObject& object) {
    for (const SceneObject* o = hit; o; o = o->Parent()) {
        if (o == &object) return true;
    }
    return false;
}

// Pixels with the origin at the bottom-left, as pointer events and raycasts take them.
Vector2 ToInputSpace(const SceneObject& object, Vector2 topLeftPoint) {
    const Canvas* canvas = Canvas::Find(object);
    const float height = canvas ? canvas->ScreenSize().Y : 0.0f;
    // On a screen 1000 high, a point 100 below the top becomes y 900.
    return {topLeftPoint.X, height - topLeftPoint.Y};
}

// On screen and the topmost target at its centre: what a finger at that point would press.
std::optional<Rect> ReachableRect(const SceneObject& object) {
    const auto rect = EventSystem::ScreenRect(object);
    if (!rect || rect->Width <= 0.0f || rect->Height <= 0.0f) return std::nullopt;
    const SceneObject* hit = EventSystem::Raycast(object.GetScene(), ToInputSpace(object, rect->Center()));
    if (!IsSelfOrBelow(hit, object)) return std::nullopt;
    return rect;
}

struct Target {
    SceneObject* Object;
    Rect Area;
};

// Rows top to bottom, each left to right; a target joins a row when its centre lies within the
// height of the row's first target.
std::vector<std::vector<Target>> ReadingRows(std::vector<Target> targets) {
    std::sort(targets.begin(), targets.end(),
              [](const Target& a, const Target& b) { return a.Area.Center().Y < b.Area.Center().Y; });
    std::vector<std::vector<Target>> rows;
    for (const Target& target : targets) {
        // Y grows downwards here, so YMax is the lower edge. If the row's first target spans 100
        // to 150, a centre at 140 joins it and one at 160 opens a new row; later members don't
        // stretch the row.
        if (rows.empty() || target.Area.Center().Y > rows.back().front().Area.YMax()) rows.emplace_back();
        rows.back().push_back(target);
    }
    for (auto& row : rows) {
        std::sort(row.begin(), row.end(), [](const Target& a, const Target& b) { return a.Area.X < b.Area.X; });
    }
    return rows;
}

std::vector<std::vector<Target>> CurrentRows(Scene& scene) {
    std::vector<Target> targets;
    for (Component* component : scene.ComponentsInSceneOrder()) {
        SceneObject* object = &component->GetSceneObject();
        if (!IsPressTarget(*component) || !IsInFocusOrder(*object)) continue;
        // An object with both a selectable and a collider comes up once per component but must be
        // one stop.
        if (std::any_of(targets.begin(), targets.end(), [object](const Target& t) { return t.Object == object; }))
            continue;
        if (const auto rect = ReachableRect(*object)) targets.push_back({object, *rect});
    }
    return ReadingRows(std::move(targets));
}
} // namespace

std::vector<SceneObject*> FocusNavigator::Targets() const {
    std::vector<SceneObject*> order;
    for (const auto& row : CurrentRows(GetSceneObject().GetScene())) {
        for (const Target& target : row) order.push_back(target.Object);
    }
    return order;
}

void FocusNavigator::Offer(SceneObject& target) {
    // Drops dead offers and any earlier one of this object, so offering again makes it the latest.
    std::erase_if(_offers, [&target](const Ref<SceneObject>& offer) { return !offer || offer.Get() == &target; });
    _offers.emplace_back(&target);
    _freshFrames = FreshOfferFrames;
}

void FocusNavigator::Start() {
    // Screens shown while the scene was built offered before this navigator could hear them.
    for (Component* component : GetSceneObject().GetScene().ComponentsInSceneOrder()) {
        // Scene order decides here: the last enabled FirstFocus becomes the latest offer.
        if (dynamic_cast<FirstFocus*>(component) && component->IsActiveAndEnabled()) Offer(component->GetSceneObject());
    }
}

void FocusNavigator::TakeOffer() {
    const auto shown = [](const Ref<SceneObject>& offer) {
        return offer && offer->ActiveInHierarchy() && EventSystem::ScreenRect(*offer.Get()).has_value();
    };
    // While offers are fresh the newest reachable one wins, even over a focus that is still live,
    // and ends the wait.
    if (_freshFrames > 0) {
        --_freshFrames;
        for (auto offer = _offers.rbegin(); offer != _offers.rend(); ++offer) {
            if (shown(*offer) && ReachableRect(*offer->Get())) {
                _focused = offer->Get();
                _freshFrames = 0;
                return;
            }
        }
        // The call that brings the count to 0 falls through to the looser choice below, which also
        // accepts a covered offer.
        if (_freshFrames > 0) return;
    }
    if (FocusedRect()) return;
    for (auto offer = _offers.rbegin(); offer != _offers.rend(); ++offer) {
        if (shown(*offer)) {
            _focused = offer->Get();
            return;
        }
    }
}

void FocusNavigator::Update() {
    // A key that went down this frame also holds back the Up, because Press ends the earlier press
    // itself.
    if (_pressPoint && !Input::GetKey(KeyCode::Space) && !Input::GetKey(KeyCode::Return) &&
        !Input::GetKeyDown(KeyCode::Space) && !Input::GetKeyDown(KeyCode::Return)) {
        // Released at the stored point, so an arrow pressed meanwhile doesn't shift where the
        // press ends.
        Input::FeedPointer({PointerPhase::Up, *_pressPoint, {}, true});
        _pressPoint.reset();
    }
    if (Input::GetKeyDown(KeyCode::RightArrow)) Move(1, false);
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Move(-1, false);
    if (Input::GetKeyDown(KeyCode::DownArrow)) Move(1, true);
    if (Input::GetKeyDown(KeyCode::UpArrow)) Move(-1, true);
    // Handled after the arrows, so an arrow and Space in one frame press the target just reached.
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return)) Press();
}

void FocusNavigator::Move(int step, bool byRow) {
    const auto rows = CurrentRows(GetSceneObject().GetScene());
    if (rows.empty()) {
        _focused = nullptr;
        return;
    }
    int rowIndex = -1, column = -1;
    for (int r = 0; r < static_cast<int>(rows.size()) && rowIndex < 0; ++r) {
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
            if (rows[r][c].Object == _focused.Get()) {
                rowIndex = r;
                column = c;
                break;
            }
        }
    }
    // The focus is unset, covered or gone, so any arrow starts at the first target in reading
    // order.
    if (rowIndex < 0) {
        _focused = rows.front().front().Object;
        return;
    }
    const int rowCount = static_cast<int>(rows.size());
    if (byRow) {
        // The target of the next row nearest below or above, by the centre's x.
        const auto& next = rows[(rowIndex + step + rowCount) % rowCount];
        const float x = rows[rowIndex][column].Area.Center().X;
        // From x 300, centres at 100, 250 and 360 lie 200, 50 and 60 away, so the second is taken.
        // On a tie the earlier one in the row wins.
        const auto nearest = std::min_element(next.begin(), next.end(), [x](const Target& a, const Target& b) {
            return std::abs(a.Area.Center().X - x) < std::abs(b.Area.Center().X - x);
        });
        _focused = nearest->Object;
        return;
    }
    // Along the reading order, from the end of a row into the next and round.
    std::vector<SceneObject*> order;
    for (const auto& row : rows) {
        for (const Target& target : row) order.push_back(target.Object);
    }
    const int count = static_cast<int>(order.size());
    const int at = static_cast<int>(std::find(order.begin(), order.end(), _focused.Get()) - order.begin());
    // Adding count keeps the index from going negative: with 5 targets, a step of -1 from 0 gives
    // 4, and a step of 1 from 4 gives 0.
    _focused = order[(at + step + count) % count];
}

void FocusNavigator::Press() {
    const auto rect = _focused ? ReachableRect(*_focused.Get()) : std::nullopt;
    // ReachableRect rules out a covered target, FocusedRect one that is faded out or no longer
    // pressable.
    if (!rect || !FocusedRect()) {
        // The first key of a screen only shows where the focus is.
        Move(1, false);
        return;
    }
    // The second key went down while the first was still held; ending the old press before its
    // point is overwritten keeps each Down paired with an Up.
    if (_pressPoint) Input::FeedPointer({PointerPhase::Up, *_pressPoint, {}, true});
    _pressPoint = ToInputSpace(*_focused.Get(), rect->Center());
    Input::FeedPointer({PointerPhase::Down, *_pressPoint, {}, true});
}

std::optional<Rect> FocusNavigator::FocusedRect() const {
    SceneObject* focused = _focused.Get();
    // A control faded out to nothing (the Ready control while the grid tumbles) keeps no ring
    // around empty space.
    if (!focused || !focused->ActiveInHierarchy() || CanvasGroup::EffectiveAlpha(*focused) <= 0.0f) return std::nullopt;
    // One enabled press target among the components is enough; when the last is disabled, the
    // focus counts as gone.
    const bool pressable = std::any_of(focused->Components().begin(), focused->Components().end(),
                                       [](const auto& c) { return IsPressTarget(*c); });
    return pressable ? EventSystem::ScreenRect(*focused) : std::nullopt;
}

void FocusNavigator::LateUpdate() {
    // Fresh offers are tried even while the focus is live, so that a newly opened screen can take
    // it over.
    if (_freshFrames > 0 || !FocusedRect()) TakeOffer();
    // Asked again because TakeOffer may have moved the focus.
    const auto rect = FocusedRect();
    if (Frame) Frame->SetActive(rect.has_value() && !Input::PointerPressedLast());
    const SceneObject* parent = GetSceneObject().Parent();
    if (!rect || !parent) return;
    // The parent's plane is the canvas root's, so its local space is canvas units.
    const Canvas* canvas = Canvas::Find(*parent);
    if (!canvas) return;
    const Matrix4x4 toWorld = parent->GetTransform().LocalToWorld();
    // The bottom-left corner comes from YMax and the top-right from Y, as the screen rect's y runs
    // downwards while local y runs upwards.
    const auto min = canvas->GetProjection().ScreenToLocal(toWorld, ToInputSpace(*parent, {rect->X, rect->YMax()}));
    const auto max = canvas->GetProjection().ScreenToLocal(toWorld, ToInputSpace(*parent, {rect->XMax(), rect->Y}));
    if (!min || !max) return;
    const Rect parentRect = parent->GetTransform().GetRect();
    Transform& transform = GetTransform();
    // With anchors and pivot all at the bottom-left, the anchored position is the offset from the
    // parent's corner and the size delta is the whole size.
    transform.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    transform.SetPivot({0.0f, 0.0f});
    const Vector2 margin{Margin, Margin};
    // With the parent's corner at (-400, -300), a target corner at (50, 20) and a margin of 10,
    // this gives (440, 310).
    transform.SetAnchoredPosition(*min - parentRect.Min() - margin);
    transform.SetSizeDelta(*max - *min + margin * 2.0f);
}

} // namespace engine
