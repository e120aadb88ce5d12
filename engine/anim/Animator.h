#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceivers.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,       // game time: stands still while the time scale is 0
    UnscaledTime, // real time: runs while the game is paused
};

// Plays an animator controller on its object, one layer, switching states at once (no blending).
//
// A trigger is taken as soon as a transition out of the current state (or out of any state) uses
// it: at once when it is set on a live animator, else when the animator is enabled. A state
// entered that way starts at time 0 and its first frame is written at once, so a panel shown in
// the frame it is activated never appears in its resting layout. A trigger that no transition
// takes stays set until one does: it then fires as soon as a state with such a transition is
// reached. ResetTrigger drops it. One transition is taken at a time.
//
// Each frame, in the after-update phase: the current state's clip moves on by the frame time
// times the state's speed and fires the events it passes; then one transition may be taken, a
// triggered one first, else the state's exit once its clip has played through; last, the pose
// is written, every frame, so a finished state keeps holding its last frame. The state and the
// triggers are kept while the component is disabled.
class Animator : public Component {
public:
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // Enters the controller's first state at its beginning.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // "" without a controller.
    const std::string& CurrentStateName() const;
    // Passes through the current state's clip since the state was entered: 1 once it has played
    // through once, and on past it (a looping clip counts its loops). Without a controller, or in
    // a state without a clip, the state counts as played through at once.
    float CurrentStateNormalizedTime() const { return _playhead.NormalizedTime(); }

    // The operation that clip events naming `name` call.
    void RegisterEventReceiver(std::string name, std::function<void()> receiver);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    const AnimatorState* CurrentState() const;
    void Enter(std::string_view stateName);
    // Takes the transition of the first set trigger that has one; false when there is none.
    bool TakeTriggeredTransition();

    std::shared_ptr<const AnimatorController> _controller;
    size_t _stateIndex = 0;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    std::vector<std::string> _triggers;
    ClipPlayhead _playhead;
    AnimationEventReceivers _receivers;
};

} // namespace engine
