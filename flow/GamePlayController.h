#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "flow/GameState.h"

namespace UITemplate {

// Owns the game field: builds a fresh copy of it for every game and then asks for GamePlay.
class GamePlayController : public engine::Component {
public:
    engine::Template _gameFieldTemplate;
    engine::Ref<engine::SceneObject> _currentGameField;

    void InstantiateNewField();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnRestart() { InstantiateNewField(); }
    void OnGameStateChanged(GameState oldState, GameState newState);
};

} // namespace UITemplate
