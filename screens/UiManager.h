#pragma once

#include <array>

#include "engine/core/Component.h"
#include "flow/GameState.h"

namespace UITemplate {

// Turns every state change into a panel transition: the old panel plays "hide" and is switched
// off, the new one is switched on and plays "show". State changes are blocked meanwhile.
class UiManager : public engine::Component {
public:
    engine::SceneObject* _homePanel = nullptr;
    engine::SceneObject* _settingsPanel = nullptr;
    engine::SceneObject* _packagesPanel = nullptr;
    engine::SceneObject* _levelsPanel = nullptr;
    engine::SceneObject* _wheelPanel = nullptr;
    engine::SceneObject* _statisticPanel = nullptr;
    engine::SceneObject* _rankPanel = nullptr;
    engine::SceneObject* _pausePanel = nullptr;
    engine::SceneObject* _levelClearPanel = nullptr;
    engine::SceneObject* _gamePanel = nullptr;
    engine::SceneObject* _ratePanel = nullptr;
    engine::SceneObject* _languagesPanel = nullptr;
    engine::SceneObject* _endGamePanel = nullptr;
    engine::SceneObject* _leaderBoardPanel = nullptr;
    engine::SceneObject* _leaderBoardsPanel = nullptr;
    engine::SceneObject* _gamePlatformPanel = nullptr;

    // The panel that serves a state, or null.
    engine::SceneObject* PanelOf(GameState state) const;

    // Whether the home panel has yet to be shown for the first time in this process.
    static inline bool _firstLoad = true;

protected:
    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnGameStateChanged(GameState lastState, GameState newState);
    engine::Sequence Transition(GameState lastState, GameState newState);
    static engine::Sequence WaitForPanel(engine::Ref<engine::SceneObject> panel);
};

} // namespace UITemplate
