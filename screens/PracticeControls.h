#pragma once

#include "engine/core/Component.h"
#include "flow/GameState.h"

namespace engine {
class SceneObject;
}

namespace UITemplate {

// The game screen's side of practice: its finish control shows only in a practice game, and
// leaving the game for the home screen, by that control or through the pause screen, ends the
// practice and puts the endless game back.
class PracticeControls : public engine::Component {
public:
    // Set in the scene.
    engine::SceneObject* _finishButton = nullptr;

    // The home screen's practice control: a practice game, when the screen may change now.
    static void StartPractice();
    void Finish();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStateChanged(GameState lastState, GameState newState);

    bool _endWhenHidden = false;
};

} // namespace UITemplate
