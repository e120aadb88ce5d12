/*
 * Runs a level game as static state laid over the shared player record. Play sets the endless game
 * aside and starts the level, AddSeconds gathers its time, ClearLevel books the result, and then
 * either Play moves on to another level or End puts the endless game back. Screen changes can be
 * refused, so Play and ClearLevel read the state back and undo their early changes when it did not
 * take.
 */
#include "progress/LevelSession.h"

#include "flow/GameEvents.h"
#include "flow/GameManager.h"
#include "flow/GamePresets.h"
#include "progress/GameHistory.h"
#include "progress/KeptEndlessGame.h"
#include "progress/Scores.h"
#include "services/SocialFunctions.h"

namespace UITemplate {

void LevelSession::Play(int number) {
    const LevelGroup* pack = GamePresets::CurrentLevelGroup();
    if (!pack || number < 1 || number > pack->TotalLevel) return;
    GameScores& record = Scores::Instance();
    // Going from one level to another leaves the endless game kept as it is; only the first level
    // of a session sets it aside.
    const bool began = !_active;
    const int lastNumber = record.CurrentLevelIndex();
    if (began) KeptEndlessGame::Keep(record);
    _active = true;
    record.SetCurrentLevelIndex(number);
    GameManager::SetGameState(GameState::GamePlay);
    if (GameManager::GetGameState() != GameState::GamePlay) {
        // Refused mid-transition: everything stays as it was.
        record.SetCurrentLevelIndex(lastNumber);
        // A session that was already running goes on after a refusal, so only one begun by this
        // call is ended.
        if (began) End(record);
        return;
    }
    _cleared = false;
    _target = pack->TargetScore(number);
    record.SetFromSave(false);
    // The field resets itself only on a game from the home or end-of-game screen.
    GameEvents::RestartAction();
    RestartClock();
}

void LevelSession::PlayNext() {
    // Past the pack's last level, Play's range check turns the call into nothing.
    if (_active) Play(Scores::Instance().CurrentLevelIndex() + 1);
}

void LevelSession::End(GameScores& record) {
    if (!_active) return;
    KeptEndlessGame::PutBack(record);
    _active = false;
    _cleared = false;
    _interrupted = false;
    _target = 0;
}

void LevelSession::AddSeconds(float seconds) {
    if (_active && !_cleared) _secondsPlayed += seconds;
}

bool LevelSession::ClearLevel() {
    const LevelGroup* pack = GamePresets::CurrentLevelGroup();
    if (!_active || _cleared || !pack) return false;
    // Read before the screen shows: it reads it as soon as it is switched on.
    _completedBeforeClear = pack->CompletedLevel();
    // Set before the screen changes so that CompletedLevelBeforeClear already answers with the
    // saved count; a refusal takes it back, and TargetReached can then be true again.
    _cleared = true;
    GameManager::SetGameState(GameState::LevelClear);
    if (GameManager::GetGameState() != GameState::LevelClear) {
        _cleared = false;
        return false;
    }
    GameScores& record = Scores::Instance();
    pack->SetLevelCompleted(record.CurrentLevelIndex(), _secondsPlayed);
    // Reported and recorded before ClearSave removes the play these numbers come from.
    if (const QuandleGamePlaySave* play = record.GamePlaySave()) {
        SocialFunctions::ReportProgress(pack->LevelGroupName, play->Correct());
        GameHistory::Record({DateTime::Now(), GameHistory::LevelMode, play->Correct(), play->Incorrect(), play->NumberItemInRow});
    }
    // The cleared game is over; the next level starts afresh.
    record.ClearSave();
    return true;
}

int LevelSession::CompletedLevelBeforeClear(const LevelGroup& pack) {
    // With 4 levels completed and level 5 just cleared, this still gives 4 although the pack's
    // progress has moved on. The next successful Play or End returns it to the pack's own count.
    return _active && _cleared ? _completedBeforeClear : pack.CompletedLevel();
}

void LevelSession::ResetProcessState() {
    _active = false;
    _cleared = false;
    _interrupted = false;
    _target = 0;
    _completedBeforeClear = 0;
    _secondsPlayed = 0.0f;
}

} // namespace UITemplate
