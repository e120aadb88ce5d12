/*
 * Drives LevelSession from frame updates, game events and state changes. A change that leaves the
 * game either ends the session at once or, while this component is still enabled, sets a flag that
 * OnDisable acts on. An interrupted level follows its own path until it is resumed or ended.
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
    // Cleared before ending, so a later hide does not end a session again.
    _endWhenHidden = false;
    LevelSession::End(Scores::Instance());
}

void LevelGameControls::OnGameStateChanged(GameState lastState, GameState newState) {
    GameScores& record = Scores::Instance();
    if (LevelSession::Interrupted()) {
        // Waiting on the home screen: Continue resumes the level, a new game ends it.
        if (newState == GameState::GamePlay && lastState == GameState::Home) {
            // Leaving home for play with a record from the save means Continue; otherwise a new
            // game has begun.
            if (record.FromSave()) {
                LevelSession::Resume();
            } else {
                LevelSession::End(record);
            }
        } else if (newState == GameState::Packages || newState == GameState::Levels) {
            LevelSession::End(record);
        }
        // Other changes, such as home to settings, leave the interrupted level waiting.
        return;
    }
    if (newState != GameState::Home && newState != GameState::Packages && newState != GameState::Levels) return;
    if (newState == GameState::Home && lastState == GameState::Wheel) {
        LevelSession::Interrupt();
        // The interruption may not take hold, so it is read back; if it did not, this counts as an
        // ordinary leave.
        if (LevelSession::Interrupted()) return;
    }
    // The field runs on while the game screen hides: the endless game comes back once it stops.
    if (IsActiveAndEnabled()) {
        _endWhenHidden = LevelSession::Active();
    } else {
        // Already disabled, so no OnDisable will follow to do it.
        LevelSession::End(record);
    }
}

} // namespace UITemplate
