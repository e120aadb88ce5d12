#include "progress/PracticeSession.h"

#include <utility>

#include "progress/GameScores.h"

namespace UITemplate {

void PracticeSession::Begin(GameScores& record) {
    if (_active) return;
    _keptPlay = record.HasGamePlaySave() ? std::optional(*record.GamePlaySave()) : std::nullopt;
    _keptNewHighScore = record.HasNewHighScore();
    _active = true;
    record.SetFromSave(false);
}

void PracticeSession::End(GameScores& record) {
    if (!_active) return;
    Swap(record);
    _active = false;
    _keptPlay.reset();
}

void PracticeSession::Swap(GameScores& record) {
    std::optional<QuandleGamePlaySave> current =
        record.HasGamePlaySave() ? std::optional(*record.GamePlaySave()) : std::nullopt;
    if (_keptPlay) {
        record.SetGamePlaySave(*_keptPlay);
    } else {
        record.ClearSave();
    }
    _keptPlay = std::move(current);
    const bool newHighScore = record.HasNewHighScore();
    record.SetHasNewHighScore(_keptNewHighScore);
    _keptNewHighScore = newHighScore;
}

void PracticeSession::ResetForTests() {
    _active = false;
    _keptPlay.reset();
    _keptNewHighScore = false;
}

} // namespace UITemplate
