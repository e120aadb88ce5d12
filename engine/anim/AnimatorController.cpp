/*
 * Keeps states and transitions in the order they were added and answers lookups by walking those
 * lists. The adding calls return the controller, so a setup can be chained. They check neither for
 * duplicates nor for unknown state names, and where names repeat the first match wins.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

AnimatorController& AnimatorController::AddState(AnimatorState state) {
    _states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string trigger, std::string to) {
    _transitions.push_back({std::move(from), std::move(trigger), std::move(to)});
    return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string trigger, std::string to) {
    // The empty From is the mark by which TransitionFor knows an any-state transition.
    return AddTransition("", std::move(trigger), std::move(to));
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Name == name) return i;
    }
    return std::nullopt;
}

const AnimatorTransition* AnimatorController::TransitionFor(std::string_view from,
                                                            const std::vector<std::string>& triggers) const {
    auto isSet = [&](const AnimatorTransition& t) {
        return std::find(triggers.begin(), triggers.end(), t.Trigger) != triggers.end();
    };
    // Any-state transitions get the first pass: with Idle to Show on "open" added before any state
    // to Hide on "close", and both triggers set, Hide is chosen.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& t : _transitions) {
            if (t.From.empty() == fromAny && (fromAny || t.From == from) && isSet(t)) return &t;
        }
    }
    return nullptr;
}

bool AnimatorController::UsesTrigger(std::string_view trigger) const {
    return std::any_of(_transitions.begin(), _transitions.end(),
                       [&](const AnimatorTransition& t) { return t.Trigger == trigger; });
}

} // namespace engine
