/*
 * Brackets a practice game: Begin keeps the endless game aside once, a repeated Begin changes
 * nothing, and End puts it back before clearing the flag.
 */
#include "progress/PracticeSession.h"

#include "progress/GameScores.h"
#include "progress/KeptEndlessGame.h"

namespace UITemplate {

void PracticeSession::Begin(GameScores& record) {
    if (_active) return;
    KeptEndlessGame::Keep(record);
    _active = true;
    record.SetFromSave(false);
}

void PracticeSession::End(GameScores& record) {
    if (!_active) return;
    KeptEndlessGame::PutBack(record);
    _active = false;
}

} // namespace UITemplate
