#include "screens/PracticeControls.h"

#include "engine/core/SceneObject.h"
#include "flow/GameManager.h"
#include "progress/LevelSession.h"
#include "progress/PracticeSession.h"
#include "progress/Scores.h"

namespace UITemplate {

void PracticeControls::StartPractice() {
    // A level waiting for Continue gives way: the practice keeps the endless game aside instead.
    if (LevelSession::Interrupted()) LevelSession::End(Scores::Instance());
    PracticeSession::Begin(Scores::Instance());
    GameManager::SetGameState(GameState::GamePlay);
    // A change refused mid-transition leaves no practice behind on the home screen.
    if (GameManager::GetGameState() != GameState::GamePlay) PracticeSession::End(Scores::Instance());
}

void PracticeControls::Finish() { GameManager::SetGameState(GameState::Home); }

void PracticeControls::OnCreate() {
    GameManager::OnGameStateChanged.Subscribe(this, &PracticeControls::OnGameStateChanged);
}

void PracticeControls::OnDestroy() {
    GameManager::OnGameStateChanged.Unsubscribe(this, &PracticeControls::OnGameStateChanged);
}

void PracticeControls::OnEnable() {
    if (_finishButton) _finishButton->SetActive(PracticeSession::Active());
}

void PracticeControls::OnDisable() {
    if (!_endWhenHidden) return;
    _endWhenHidden = false;
    PracticeSession::End(Scores::Instance());
}

void PracticeControls::OnGameStateChanged(GameState, GameState newState) {
    if (newState != GameState::Home && newState != GameState::EndGame) return;
    // The field runs on while the game screen hides: the endless game comes back once it stops.
    if (IsActiveAndEnabled()) {
        _endWhenHidden = PracticeSession::Active();
    } else {
        PracticeSession::End(Scores::Instance());
    }
}

} // namespace UITemplate
