/*
 * Moves the app between screens and keeps a back stack beside the current state. A request passes
 * the block and same-state tests, then the pair of old and new state decides whether the stack
 * shrinks or takes the state being left, and listeners are told last. The back request picks a
 * target from the current state or the stack's top and goes through the same path.
 */
#include "flow/GameManager.h"

#include <string>

#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

namespace UITemplate {

bool GameManager::IsStepBack(GameState oldState, GameState newState) {
    using S = GameState;
    // Read before the stack changes: only LevelClear and EndGame look at it.
    const S last = LastStates.empty() ? S::None : LastStates.back();
    switch (oldState) {
    case S::None:
    case S::Home: return false;
    case S::Settings: return newState == S::Home || newState == S::Pause;
    case S::Packages: return newState != S::Levels;
    case S::Levels:
    case S::Wheel:
    case S::Statistics:
    case S::Rank: return true;
    case S::Pause: return newState == S::Home || newState == S::Levels || newState == S::GamePlay;
    // With Home on top of the stack the move counts as forward, so Home is kept and LevelClear is
    // pushed above it.
    case S::LevelClear: return newState != S::Rank && last != S::Home;
    // Leaving a game is a step back whatever comes next, so SetGameState never pushes GamePlay.
    case S::GamePlay: return true;
    case S::Rate:
    case S::Languages:
    case S::LeaderBoard: return true;
    case S::EndGame: return newState != S::Rate && last != S::Home;
    case S::LeaderBoards: return newState == S::Home;
    case S::GamePlatformMessage: return true;
    }
    return false;
}

void GameManager::SetGameState(GameState state) {
    if (_blockChangeGameState) return;
    const GameState oldState = _gameState;
    if (state == oldState) return;
    _gameState = state;
    if (IsStepBack(oldState, state)) {
        // The last entry stays. From an empty stack, None to Home pushes None, Home to Settings
        // pushes Home, and Settings to Home pops Home, leaving None.
        if (LastStates.size() > 1) LastStates.pop_back();
    } else {
        LastStates.push_back(oldState);
    }
    std::string line;
    for (GameState s : LastStates) line += GameStateName(s) + " ";
    engine::Log::Write(line);
    // Raised after the state and the stack are updated, so listeners read both as they are after
    // the move.
    OnGameStateChanged.Raise(oldState, _gameState);
}

void GameManager::ToLastState() {
    using S = GameState;
    bool hasTarget = true;
    S target = S::Home;
    switch (_gameState) {
    case S::Home: hasTarget = false; break;
    case S::Packages: target = S::Home; break;
    case S::Levels: target = S::Packages; break;
    case S::GamePlay: target = S::Pause; break;
    default:
        // None is no screen to return to, so it leads to Home just as an empty stack does.
        target = LastStates.empty() || LastStates.back() == S::None ? S::Home : LastStates.back();
        break;
    }
    if (hasTarget) SetGameState(target);
    // Raised on every back request, even from Home or while state changes are blocked.
    SpecificLastState.Raise();
}

bool GameManager::IsInternetAvailable() {
    return engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
}

void GameManager::OnCreate() { Register(this); }

void GameManager::LateUpdate() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) ToLastState();
}

void GameManager::ResetProcessState() {
    _gameState = GameState::None;
    _blockChangeGameState = false;
    LastStates.clear();
    OnGameStateChanged = engine::Event<GameState, GameState>{engine::Event<GameState, GameState>::WithNoOpListener{}};
    SpecificLastState = engine::Event<>{engine::Event<>::WithNoOpListener{}};
}

} // namespace UITemplate
