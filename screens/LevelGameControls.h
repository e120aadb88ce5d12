#pragma once

#include "engine/core/Component.h"
#include "flow/GameState.h"

namespace UITemplate {

// The game screen's side of a level game: counts its time, starts the next level when the
// level-clear screen asks, and ends the level game (the endless game comes back) when the player
// leaves for the home screen or the pack's lists. A level the daily wheel interrupted waits on the
// home screen for Continue.
class LevelGameControls : public engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnGameStateChanged(GameState lastState, GameState newState);
    void OnNextLevel();
    void OnRestart();

    bool _endWhenHidden = false;
};

} // namespace UITemplate
