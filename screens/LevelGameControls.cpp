/*
 * Forwards game events and frame time to LevelSession, and picks the moment at which that session
 * ends. Leaving for a menu state while this component is active only sets a flag, and OnDisable
 * then does the ending; if it is already inactive, the state handler ends the session itself.
 * Subscriptions last from OnCreate to OnDestroy, not just while the component is enabled.
 */
#include "screens/LevelGameControls.h"

#include "engine/core/Time.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "progress/LevelSession.h"
#include "progress/Scores.h"

namespace UITemplate {

void LevelGameControls::OnCreate() {
    GameManager::OnGameStateChanged.Subscribe(this, &LevelGameControls::OnGameStateChanged);
    GameEvents::OnNextLevelAction.Subscribe(this, &LevelGameControls::OnNextLevel);
    GameEvents::OnRestartAction.Subscribe(this, &LevelGameControls::OnRestart);
}

void LevelGameControls::OnDestroy() {
    GameManager::OnGameStateChanged.Unsubscribe(this, &LevelGameControls::OnGameStateChanged);
    GameEvents::OnNextLevelAction.Unsubscribe(this, &LevelGameControls::OnNextLevel);
    GameEvents::OnRestartAction.Unsubscribe(this, &LevelGameControls::OnRestart);
}

void LevelGameControls::Update() { LevelSession::AddSeconds(engine::Time::DeltaTime()); }

void LevelGameControls::OnNextLevel() { LevelSession::PlayNext(); }

void LevelGameControls::OnRestart() { LevelSession::RestartClock(); }

void LevelGameControls::OnDisable() {
    if (!_endWhenHidden) return;
    _endWhenHidden = false;
    LevelSession::End(Scores::Instance());
}

void LevelGameControls::OnGameStateChanged(GameState, GameState newState) {
    // Pause and level clear are not among these states, so the session survives them.
    if (newState != GameState::Home && newState != GameState::Packages && newState != GameState::Levels) return;
    // The field runs on while the game screen hides: the endless game comes back once it stops.
    if (IsActiveAndEnabled()) {
        _endWhenHidden = LevelSession::Active();
    } else {
        LevelSession::End(Scores::Instance());
    }
}

} // namespace UITemplate
