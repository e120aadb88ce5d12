/*
 * Runs a state machine whose current state is an index into the controller and whose clip time
 * lives in the playhead. SetTrigger, OnEnable and LateUpdate all change state through
 * TakeTriggeredTransition and Enter, which restarts the playhead; the callers then write the pose.
 * Triggers wait in a list until a transition uses them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const std::string NoState;
}

// Triggers already set are kept, and no pose is written here.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _stateIndex = 0;
    const AnimatorState* first = CurrentState();
    _playhead.Start(first ? first->Clip : nullptr, first && first->Clip && first->Clip->Loop());
}

void Animator::SetTrigger(std::string_view name) {
    if (_controller && !_controller->UsesTrigger(name))
        Log::Write("Animator on '" + GetSceneObject().Path() + "': no transition uses trigger '" + std::string(name) + "'");
    // Stored once, so setting a waiting trigger twice causes one transition.
    if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end()) _triggers.emplace_back(name);
    // On an inactive animator the trigger stays in the list for OnEnable to try.
    if (IsActiveAndEnabled() && TakeTriggeredTransition()) _playhead.Apply(GetSceneObject());
}

void Animator::ResetTrigger(std::string_view name) { std::erase(_triggers, name); }

const std::string& Animator::CurrentStateName() const {
    const AnimatorState* state = CurrentState();
    return state ? state->Name : NoState;
}

void Animator::RegisterEventReceiver(std::string name, std::function<void()> receiver) {
    _receivers.Register(std::move(name), std::move(receiver));
}

const AnimatorState* Animator::CurrentState() const {
    if (!_controller || _stateIndex >= _controller->States().size()) return nullptr;
    return &_controller->States()[_stateIndex];
}

void Animator::Enter(std::string_view stateName) {
    const auto index = _controller->FindState(stateName);
    // An unknown name leaves the current state and its playhead running.
    if (!index) {
        Log::Write("Animator on '" + GetSceneObject().Path() + "': no state '" + std::string(stateName) + "'");
        return;
    }
    _stateIndex = *index;
    const AnimatorState& state = _controller->States()[_stateIndex];
    _playhead.Start(state.Clip, state.Clip && state.Clip->Loop());
}

bool Animator::TakeTriggeredTransition() {
    const AnimatorState* state = CurrentState();
    const AnimatorTransition* transition = state ? _controller->TransitionFor(state->Name, _triggers) : nullptr;
    if (!transition) return false;
    // Removed before entering, so the same trigger cannot also fire a transition out of the new
    // state.
    std::erase(_triggers, transition->Trigger);
    Enter(transition->To);
    return true;
}

void Animator::OnEnable() {
    // The result is not needed, as the pose is written either way.
    TakeTriggeredTransition();
    _playhead.Apply(GetSceneObject());
}

void Animator::LateUpdate() {
    const float frame = _updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const AnimatorState* state = CurrentState();
    // A negative speed counts as 0, so the clip stands still and never runs backwards.
    const double speed = state ? std::max(0.0f, state->Speed) : 1.0;
    if (!_playhead.Advance(frame * speed, _receivers, *this)) return;
    // Looked up again: an event may have added states to the controller, moving them.
    state = CurrentState();
    if (!state) return;
    // The exit is considered only when no trigger was taken, so this step changes state at most
    // once. Without an exit, a finished state stays current.
    if (!TakeTriggeredTransition() && !state->ExitState.empty() && _playhead.NormalizedTime() >= 1.0f)
        Enter(state->ExitState);
    _playhead.Apply(GetSceneObject());
}

} // namespace engine
