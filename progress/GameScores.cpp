/*
 * Applies changes to the player's record and announces them. Setters store the new value before
 * raising an event, so a listener that reads the record back sees the new state. Sound and music
 * switches are also passed on to SoundManager.
 */
#include "progress/GameScores.h"

#include <cassert>

#include "audio/SoundManager.h"
#include "localisation/MultiLanguageManager.h"

namespace UITemplate {

void GameScores::SetCoin(int value) {
    const int last = _coin;
    _coin = value;
    OnCoinChanged.Raise(last, value);
}

void GameScores::SetStarLevel(int value) {
    const int last = _starLevel;
    _starLevel = value;
    OnStarChanged.Raise(last, value);
}

void GameScores::AddStar(int stars) {
    const float lastProgress = StarLevelProgress();
    // With 2 of 3 stars at level 1, adding 2 makes 4: 1 star carries over, the level becomes 2 and
    // needs 9, and the event reports progress from 2/3 to 1/9.
    _currentStar += stars;
    if (_currentStar >= _totalStar) {
        assert(_totalStar > 0 && "star levels start at 1");
        // The level-up listeners still see the old requirement in TotalStar.
        _currentStar %= _totalStar;
        SetStarLevel(_starLevel + 1);
        // Must follow SetStarLevel, because the requirement is computed from the new level.
        _totalStar = StarsNeeded(_starLevel);
    }
    OnCurrentStarChanged.Raise(lastProgress, StarLevelProgress());
}

void GameScores::SetBestScore(int value) {
    if (value == _bestScore) return;
    _bestScore = value;
    _hasNewHighScore = true;
    BestScoreChanged.Raise();
}

std::string GameScores::Language() const { return MultiLanguage::MultiLanguageManager::CurrentLanguage(); }

void GameScores::SetLanguage(const std::string& value) { MultiLanguage::MultiLanguageManager::SetCurrentLanguage(value); }

void GameScores::SetIsSound(bool value) {
    _isSound = value;
    SoundManager::OnToggleEffects(value);
}

void GameScores::SetIsMusic(bool value) {
    _isMusic = value;
    SoundManager::OnToggleMusic(value);
}

} // namespace UITemplate
