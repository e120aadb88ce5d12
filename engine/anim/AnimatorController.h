#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Every field has an initialiser, so a state may be written as {"Idle"} or {"Show", clip}.
struct AnimatorState {
    std::string Name;
    // Null for an empty state, which counts as played through at once.
    std::shared_ptr<const AnimationClip> Clip{};
    // Clip seconds per second; not below 0.
    float Speed = 1.0f;
    // When set, the state moves on to this one once its clip has played through.
    std::string ExitState{};
};

// On a trigger, from one state (or from any) to another. A transition to the state already
// playing restarts it.
struct AnimatorTransition {
    std::string From; // "" for any state
    std::string Trigger;
    std::string To;
};

// The states of an animated object and the transitions between them. Holds no per-object
// state, so panels built alike may share one.
class AnimatorController {
public:
    // The first state added is the one an animator starts in.
    AnimatorController& AddState(AnimatorState state);
    AnimatorController& AddTransition(std::string from, std::string trigger, std::string to);
    AnimatorController& AddAnyStateTransition(std::string trigger, std::string to);

    const std::vector<AnimatorState>& States() const { return _states; }
    std::optional<size_t> FindState(std::string_view name) const;

    // The transition that one of the set triggers takes out of `from`: transitions from any state
    // are tried first, then those of the state itself, each in the order they were added.
    const AnimatorTransition* TransitionFor(std::string_view from, const std::vector<std::string>& triggers) const;
    bool UsesTrigger(std::string_view trigger) const;

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
};

} // namespace engine
