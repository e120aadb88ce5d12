/*
 * Turns a button press into a request to GameManager, for either a step back or a given state.
 * Start hooks the press up; the fields are read again at each press.
 */
#include "screens/ChangeStateButton.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"

namespace UITemplate {

void ChangeStateButton::Start() {
    // With neither target set the press is never hooked up, and filling the fields in after Start
    // does not change that.
    if (_nextState == GameState::None && !_toLastState) return;
    if (auto* button = GetComponent<engine::Button>()) button->OnClick.Subscribe(this, &ChangeStateButton::ChangeState);
}

void ChangeStateButton::ChangeState() {
    // The step back wins when both targets are set.
    if (_toLastState) ChangeStateToLast();
    else ChangeStateTo(_nextState);
}

void ChangeStateButton::ChangeStateToLast() { GameManager::ToLastState(); }

void ChangeStateButton::ChangeStateTo(GameState newState) { GameManager::SetGameState(newState); }

void ChangeStateButton::ChangeStateTo(std::string_view newState) {
    if (const auto state = GameStateFromNameIgnoringCase(newState)) {
        ChangeStateTo(*state);
    } else {
        engine::Log::Write("No game state named " + std::string(newState));
    }
}

} // namespace UITemplate
