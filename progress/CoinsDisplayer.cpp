/*
 * Keeps a text label in step with the coin balance while the component is enabled. Each change
 * event starts a sequence that writes interpolated values through Show, frame by frame.
 */
#include "progress/CoinsDisplayer.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "progress/Scores.h"

namespace UITemplate {

void CoinsDisplayer::OnCreate() { _coinsText = GetComponent<engine::Text>(); }

void CoinsDisplayer::OnEnable() {
    GameScores& record = Scores::Instance();
    // The event reports later changes only, so the current balance is written first.
    Show(record.Coin());
    record.OnCoinChanged.Subscribe(this, &CoinsDisplayer::GameManagerOnOnCoinChanged);
}

void CoinsDisplayer::OnDisable() {
    Scores::Instance().OnCoinChanged.Unsubscribe(this, &CoinsDisplayer::GameManagerOnOnCoinChanged);
}

void CoinsDisplayer::GameManagerOnOnCoinChanged(int lastValue, int newValue) {
    StartSequence(UpdateCoins(lastValue, newValue));
}

engine::Sequence CoinsDisplayer::UpdateCoins(int lastValue, int newValue) {
    Show(lastValue);
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::UnscaledDeltaTime();
        const float t = engine::MathUtil::Clamp01(elapsed / CountSeconds);
        // Going from 50 to 80, half a second gives t = 0.5 and shows 65; fractions are cut off.
        Show(static_cast<int>(static_cast<float>(lastValue) + static_cast<float>(newValue - lastValue) * t));
        co_await engine::WaitFrame{};
        if (elapsed >= CountSeconds) break;
    }
    // Float arithmetic can be inexact for large balances, so the final write uses the integer.
    Show(newValue);
}

void CoinsDisplayer::Show(int value) {
    if (!_coinsText || (value == _shown && !_coinsText->GetText().empty())) return;
    _shown = value;
    _coinsText->SetText(std::to_string(value));
}

} // namespace UITemplate
