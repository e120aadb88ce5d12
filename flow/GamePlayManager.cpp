/*
 * Fills in the game panel and moves coins: a hint takes them, a rewarded video adds them. Coin
 * changes and changes in hint availability end in one handler, which judges the hint button on
 * both conditions together. Enabling the panel rewrites its labels and runs that handler by hand.
 * A paid hint goes on as a game event for the puzzle to answer.
 */
#include "flow/GamePlayManager.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/GameEvents.h"
#include "flow/GamePresets.h"
#include "flow/UsableControl.h"
#include "localisation/MultiLanguageText.h"
#include "progress/LevelSession.h"
#include "progress/Scores.h"
#include "puzzle/TorsigridGameControls.h"
#include "services/Utilities.h"

namespace UITemplate {

// Subscribed from creation to destruction rather than while enabled, so _hintAvailable does not
// depend on the panel being shown when the puzzle announces a change.
void GamePlayManager::OnCreate() {
    Scores::Instance().OnCoinChanged.Subscribe(this, &GamePlayManager::OnCoinChanged);
    TorsigridGameControls::OnHintAvailableChanged.Subscribe(this, &GamePlayManager::OnHintAvailableChanged);
}

void GamePlayManager::OnDestroy() {
    Scores::Instance().OnCoinChanged.Unsubscribe(this, &GamePlayManager::OnCoinChanged);
    TorsigridGameControls::OnHintAvailableChanged.Unsubscribe(this, &GamePlayManager::OnHintAvailableChanged);
}

void GamePlayManager::OnEnable() {
    const auto& info = Utilities::GetAppInfo();
    if (_levelPill) _levelPill->SetActive(LevelSession::Active());
    // Without a current pack the colours and the pack name stay as they were.
    if (const LevelGroup* pack = GamePresets::CurrentLevelGroup()) {
        if (_mainImageLevel) _mainImageLevel->SetColor(pack->MainColor);
        if (_secondImageLevel) _secondImageLevel->SetColor(pack->SecondColor);
        if (_difficultyText) _difficultyText->SetTranslateId(pack->LevelGroupName);
    }
    if (_textLevel) _textLevel->SetText(std::to_string(Scores::Instance().CurrentLevelIndex()));
    if (_rewardCostText) _rewardCostText->SetText("+" + std::to_string(info.RewardedVideoAmount));
    if (_hintCostText) _hintCostText->SetText("-" + std::to_string(info.NumCoinForHint));
    // The handler ignores the old value, so 0 will do; the call brings the button in line with the
    // present coins without waiting for a change.
    OnCoinChanged(0, Scores::Instance().Coin());
}

void GamePlayManager::OnCoinChanged(int, int newValue) {
    if (!_hintButton) return;
    // A hint is sold only when it can show a cell: affordable, and during recall.
    const bool usable = _hintAvailable && newValue >= Utilities::GetAppInfo().NumCoinForHint;
    UsableControl::Set(*_hintButton, usable);
    if (auto* image = _hintButton->GetComponent<engine::Graphic>())
        image->SetColor(usable ? _hintEnabledColor : _hintDisabledColor);
}

void GamePlayManager::OnHintAvailableChanged(bool available) {
    _hintAvailable = available;
    const int coin = Scores::Instance().Coin();
    // The coins have not changed: the same amount is passed twice just to judge the button again
    // with the new flag.
    OnCoinChanged(coin, coin);
}

void GamePlayManager::OnHint() {
    auto& record = Scores::Instance();
    const int price = Utilities::GetAppInfo().NumCoinForHint;
    // Tests the same two conditions as the button, so a call from elsewhere cannot overspend.
    // Coins equal to the price are enough and leave 0.
    if (!_hintAvailable || record.Coin() < price) return;
    // Paid before the event is raised, so hint listeners already see the reduced coins.
    record.SetCoin(record.Coin() - price);
    GameEvents::HintAction();
}

void GamePlayManager::OnRestart() { GameEvents::RestartAction(); }

void GamePlayManager::OnVideoRewarded() {
    auto& record = Scores::Instance();
    record.SetCoin(record.Coin() + Utilities::GetAppInfo().RewardedVideoAmount);
}

} // namespace UITemplate
