#include "screens/UiManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "services/GooglePlayMessage.h"

namespace UITemplate {

namespace {

// Holds the state-change block for a transition and lets go however the transition ends: at its
// last step, or when its sequence is stopped because the manager was switched off or destroyed.
class ChangeBlock {
public:
    ChangeBlock() { GameManager::SetBlockChangeGameState(true); }
    ChangeBlock(const ChangeBlock&) = delete;
    ChangeBlock& operator=(const ChangeBlock&) = delete;
    ~ChangeBlock() { GameManager::SetBlockChangeGameState(false); }
};

} // namespace

engine::SceneObject* UiManager::PanelOf(GameState state) const {
    switch (state) {
    case GameState::None: return nullptr;
    case GameState::Home: return _homePanel;
    case GameState::Settings: return _settingsPanel;
    case GameState::Packages: return _packagesPanel;
    case GameState::Levels: return _levelsPanel;
    case GameState::Wheel: return _wheelPanel;
    case GameState::Statistics: return _statisticPanel;
    case GameState::Rank: return _rankPanel;
    case GameState::Pause: return _pausePanel;
    case GameState::LevelClear: return _levelClearPanel;
    case GameState::GamePlay: return _gamePanel;
    case GameState::Rate: return _ratePanel;
    case GameState::Languages: return _languagesPanel;
    case GameState::LeaderBoard: return _leaderBoardPanel;
    case GameState::EndGame: return _endGamePanel;
    case GameState::LeaderBoards: return _leaderBoardsPanel;
    case GameState::GamePlatformMessage: return _gamePlatformPanel;
    }
    return nullptr;
}

void UiManager::OnCreate() { GameManager::OnGameStateChanged.Subscribe(this, &UiManager::OnGameStateChanged); }

void UiManager::OnDestroy() { GameManager::OnGameStateChanged.Unsubscribe(this, &UiManager::OnGameStateChanged); }

void UiManager::Start() {
    const bool promptAnswered = GooglePlayMessage::GooglePlayMessageShowed();
    GameManager::SetGameState(promptAnswered || !GameManager::IsInternetAvailable() ? GameState::Home
                                                                                     : GameState::GamePlatformMessage);
}

void UiManager::LateUpdate() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) GameManager::ToLastState();
    // The keyboard's and gamepad's pause, as the game screen's pause control; on the pause screen
    // the same key continues, as its continue control does.
    if (!engine::Input::GetKeyDown(engine::KeyCode::P)) return;
    if (GameManager::GetGameState() == GameState::GamePlay) {
        GameManager::SetGameState(GameState::Pause);
    } else if (GameManager::GetGameState() == GameState::Pause) {
        GameEvents::ContinueAction();
        GameManager::SetGameState(GameState::GamePlay);
    }
}

void UiManager::OnGameStateChanged(GameState lastState, GameState newState) {
    StartSequence(Transition(lastState, newState));
}

engine::Sequence UiManager::WaitForPanel(engine::Ref<engine::SceneObject> panel) {
    if (!panel) co_return;
    engine::Ref<engine::Animator> animator(panel->GetComponent<engine::Animator>());
    if (!animator) co_return;
    // Checked from the frame after the trigger, until the animation has played through once.
    do {
        co_await engine::WaitFrame{};
    } while (animator && animator->CurrentStateNormalizedTime() <= 1.0f);
}

engine::Sequence UiManager::Transition(GameState lastState, GameState newState) {
    // Also a change to a state without a panel ends unblocked, or every later request would be lost.
    const ChangeBlock block;
    // The settings panel stays underneath the rate and language screens.
    const bool keepSettings =
        lastState == GameState::Settings && (newState == GameState::Rate || newState == GameState::Languages);
    const engine::Ref<engine::SceneObject> outgoing(keepSettings ? nullptr : PanelOf(lastState));
    // The sign-in prompt is shown over whatever was on screen.
    if (outgoing && newState != GameState::GamePlatformMessage) {
        if (auto* animator = outgoing->GetComponent<engine::Animator>()) animator->SetTrigger("hide");
        auto hidden = WaitForPanel(outgoing);
        co_await hidden;
        if (outgoing) outgoing->SetActive(false);
    }
    const engine::Ref<engine::SceneObject> incoming(PanelOf(newState));
    const char* trigger = "show";
    if (newState == GameState::Home) {
        engine::Time::SetTimeScale(1.0f);
        if (_firstLoad) {
            _firstLoad = false;
            trigger = "firstShow";
        }
    }
    if (incoming) {
        incoming->SetActive(true);
        // In front of any panel kept on beneath it, for the eye and for taps alike.
        incoming->SetAsLastSibling();
        if (auto* animator = incoming->GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
        auto shown = WaitForPanel(incoming);
        co_await shown;
    }
}

} // namespace UITemplate
