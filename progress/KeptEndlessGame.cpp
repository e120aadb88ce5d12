/*
 * Moves the play record and new-best flag between a GameScores and process-wide statics. Keep
 * copies them out, while PutBack and WithStoredGame exchange them through Swap; calling it twice
 * restores both sides, which is how a write sees the endless game only briefly.
 */
#include "progress/KeptEndlessGame.h"

#include <utility>

#include "progress/GameScores.h"

namespace UITemplate {

namespace {

std::optional<QuandleGamePlaySave> PlayOf(const GameScores& record) {
    return record.HasGamePlaySave() ? std::optional(*record.GamePlaySave()) : std::nullopt;
}

void SetPlay(GameScores& record, const std::optional<QuandleGamePlaySave>& play) {
    if (play) {
        record.SetGamePlaySave(*play);
    } else {
        record.ClearSave();
    }
}

} // namespace

void KeptEndlessGame::Keep(GameScores& record) {
    // A second Keep would overwrite the endless game with the other game's play.
    if (_kept) return;
    _keptPlay = PlayOf(record);
    _keptNewHighScore = record.HasNewHighScore();
    _kept = true;
}

void KeptEndlessGame::PutBack(GameScores& record) {
    if (!_kept) return;
    // The other game's play lands in _keptPlay here and is dropped just below.
    Swap(record);
    _kept = false;
    _keptPlay.reset();
}

void KeptEndlessGame::HandOver(const GameScores& current, GameScores& incoming) {
    if (!_kept) return;
    // Read before SetPlay overwrites it in incoming.
    _keptPlay = PlayOf(incoming);
    _keptNewHighScore = incoming.HasNewHighScore();
    SetPlay(incoming, PlayOf(current));
    incoming.SetHasNewHighScore(current.HasNewHighScore());
}

void KeptEndlessGame::Swap(GameScores& record) {
    std::optional<QuandleGamePlaySave> current = PlayOf(record);
    SetPlay(record, _keptPlay);
    _keptPlay = std::move(current);
    const bool newHighScore = record.HasNewHighScore();
    record.SetHasNewHighScore(_keptNewHighScore);
    _keptNewHighScore = newHighScore;
}

void KeptEndlessGame::ResetProcessState() {
    _kept = false;
    _keptPlay.reset();
    _keptNewHighScore = false;
}

} // namespace UITemplate
