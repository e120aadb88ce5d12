/*
 * Replaces the game field on creation, on restart and when the state leaves Home or Packages, then
 * requests GamePlay. The subscriptions last from OnCreate to OnDestroy.
 */
#include "flow/GamePlayController.h"

#include "engine/core/SceneObject.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"

namespace UITemplate {

void GamePlayController::OnCreate() {
    // Built before subscribing: otherwise the GamePlay request made here, coming from Home, would
    // return through OnGameStateChanged and build a second field.
    InstantiateNewField();
    GameManager::OnGameStateChanged.Subscribe(this, &GamePlayController::OnGameStateChanged);
    GameEvents::OnRestartAction.Subscribe(this, &GamePlayController::OnRestart);
}

void GamePlayController::OnDestroy() {
    GameManager::OnGameStateChanged.Unsubscribe(this, &GamePlayController::OnGameStateChanged);
    GameEvents::OnRestartAction.Unsubscribe(this, &GamePlayController::OnRestart);
}

void GamePlayController::InstantiateNewField() {
    auto& scene = GetSceneObject().GetScene();
    // At once: the old puzzle controller must not see another frame.
    if (engine::SceneObject* old = _currentGameField.Get()) scene.DestroyImmediate(old);
    engine::SceneObject* field = scene.Instantiate(_gameFieldTemplate, &GetSceneObject());
    _currentGameField = field;
    // Above the panel's first two children (its backdrop), below the rest.
    if (field) field->SetSiblingIndex(2);
    // Ignored when the state is already GamePlay, which ends the nesting when this runs inside a
    // state-change listener.
    GameManager::SetGameState(GameState::GamePlay);
}

void GamePlayController::OnGameStateChanged(GameState oldState, GameState) {
    if (oldState == GameState::Home || oldState == GameState::Packages) InstantiateNewField();
}

} // namespace UITemplate
