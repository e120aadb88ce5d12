#include "progress/KeptEndlessGame.h"

#include <utility>

#include "progress/GameScores.h"

namespace UITemplate {

void KeptEndlessGame::Keep(GameScores& record) {
    if (_kept) return;
    _keptPlay = record.HasGamePlaySave() ? std::optional(*record.GamePlaySave()) : std::nullopt;
    _keptNewHighScore = record.HasNewHighScore();
    _kept = true;
}

void KeptEndlessGame::PutBack(GameScores& record) {
    if (!_kept) return;
    Swap(record);
    _kept = false;
    _keptPlay.reset();
}

void KeptEndlessGame::Swap(GameScores& record) {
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

void KeptEndlessGame::ResetForTests() {
    _kept = false;
    _keptPlay.reset();
    _keptNewHighScore = false;
}

} // namespace UITemplate
