#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "flow/GameState.h"

namespace UITemplate {

// A button that requests a state, or a step back.
class ChangeStateButton : public engine::Component {
public:
    GameState _nextState = GameState::None;
    bool _toLastState = false;

    void ChangeState();
    void ChangeStateToLast();
    void ChangeStateTo(GameState newState);
    // The state by its name, ignoring case; an unknown name changes nothing.
    void ChangeStateTo(std::string_view newState);

protected:
    void Start() override;
};

} // namespace UITemplate
