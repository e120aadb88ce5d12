#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "flow/GameState.h"

namespace UITemplate {

// The screen state machine: the current state, the back stack and the change announcement.
// The state is process-wide; the component only adds the back-key poll.
class GameManager : public engine::Component, public engine::SingleInstance<GameManager> {
public:
    static GameState GetGameState() { return _gameState; }
    // A request: ignored while blocked or when it asks for the current state.
    static void SetGameState(GameState state);

    static bool BlockChangeGameState() { return _blockChangeGameState; }
    static void SetBlockChangeGameState(bool block) { _blockChangeGameState = block; }

    // The back request (the device's back key or a back button).
    static void ToLastState();

    static bool IsInternetAvailable();

    // The back stack, oldest first.
    static inline std::vector<GameState> LastStates;
    static inline engine::Event<GameState, GameState> OnGameStateChanged{engine::Event<GameState, GameState>::WithNoOpListener{}};
    static inline engine::Event<> SpecificLastState{engine::Event<>::WithNoOpListener{}};

    // Back to the start of the process, for tests and a fresh driver session.
    static void ResetProcessState();

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    static bool IsStepBack(GameState oldState, GameState newState);

    static inline GameState _gameState = GameState::None;
    static inline bool _blockChangeGameState = false;
};

} // namespace UITemplate
