#include "flow/GamePlayManager.h"

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/GameEvents.h"
#include "flow/GamePresets.h"
#include "localisation/MultiLanguageText.h"
#include "progress/Scores.h"
#include "services/Utilities.h"

namespace UITemplate {

void GamePlayManager::OnCreate() { Scores::Instance().OnCoinChanged.Subscribe(this, &GamePlayManager::OnCoinChanged); }

void GamePlayManager::OnDestroy() {
    Scores::Instance().OnCoinChanged.Unsubscribe(this, &GamePlayManager::OnCoinChanged);
}

void GamePlayManager::OnEnable() {
    const auto& info = Utilities::GetAppInfo();
    if (const LevelGroup* pack = GamePresets::CurrentLevelGroup()) {
        if (_mainImageLevel) _mainImageLevel->SetColor(pack->MainColor);
        if (_secondImageLevel) _secondImageLevel->SetColor(pack->SecondColor);
        if (_difficultyText) _difficultyText->SetTranslateId(pack->LevelGroupName);
    }
    if (_textLevel) _textLevel->SetText(std::to_string(Scores::Instance().CurrentLevelIndex()));
    if (_rewardCostText) _rewardCostText->SetText("+" + std::to_string(info.RewardedVideoAmount));
    if (_hintCostText) _hintCostText->SetText("-" + std::to_string(info.NumCoinForHint));
    OnCoinChanged(0, Scores::Instance().Coin());
}

void GamePlayManager::OnCoinChanged(int, int newValue) {
    if (!_hintButton) return;
    const bool affordable = newValue >= Utilities::GetAppInfo().NumCoinForHint;
    _hintButton->SetInteractable(affordable);
    if (auto* image = _hintButton->GetComponent<engine::Graphic>())
        image->SetColor(affordable ? _hintEnabledColor : _hintDisabledColor);
}

void GamePlayManager::OnHint() {
    auto& record = Scores::Instance();
    const int price = Utilities::GetAppInfo().NumCoinForHint;
    if (record.Coin() < price) return;
    record.SetCoin(record.Coin() - price);
    GameEvents::HintAction();
}

void GamePlayManager::OnRestart() { GameEvents::RestartAction(); }

void GamePlayManager::OnVideoRewarded() {
    auto& record = Scores::Instance();
    record.SetCoin(record.Coin() + Utilities::GetAppInfo().RewardedVideoAmount);
}

} // namespace UITemplate
