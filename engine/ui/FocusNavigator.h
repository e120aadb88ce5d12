#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

// Keyboard and gamepad play: the arrows move a focus over the targets a finger could press now
// (controls and colliders that are on screen and not covered), in reading order as they are drawn,
// so the cells of a tumbled grid are visited where they appear. Space or Return presses the
// focused target with a pointer press at its centre, held while the key is. The component sits on
// an element under the canvas root and lays that element over the focused target; its Frame (a
// child holding the ring's look) shows only while something has the focus, and not after a finger
// or the mouse pressed, until the next navigation key. Disabled controls are
// visited too (a finger can press them, to no effect); OutOfFocusOrder keeps an extra out.
// Each screen opens with the focus on its FirstFocus control: of those offered, the latest that a
// finger could press, or once the focus is gone (its screen closed) the latest still shown.
class FocusNavigator : public Component {
public:
    SceneObject* Frame = nullptr;
    // Canvas units the ring stands out around the target.
    float Margin = 10.0f;

    SceneObject* Focused() const { return _focused.Get(); }
    // What the arrows visit now, in reading order.
    std::vector<SceneObject*> Targets() const;
    // A screen's first focus, from FirstFocus.
    void Offer(SceneObject& target);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Move(int step, bool byRow);
    void Press();
    // The focused target's rectangle in screen pixels (origin top-left) while it is live and
    // interactable and not faded out; whether something covers it is asked only when a key is pressed.
    std::optional<Rect> FocusedRect() const;

    // Takes the latest offer that is shown and, while offers are fresh, also reachable.
    void TakeOffer();

    Ref<SceneObject> _focused;
    std::optional<Vector2> _pressPoint;
    // Offered first focuses, oldest first, each object once.
    std::vector<Ref<SceneObject>> _offers;
    // Frames left to wait for a fresh offer to come out from under a screen change.
    int _freshFrames = 0;
};

} // namespace engine
