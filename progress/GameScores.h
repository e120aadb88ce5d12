#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "progress/DateTime.h"
#include "puzzle/QuandleGamePlaySave.h"

namespace UITemplate {

// The player's record: best score, sound and music switches, language, the play record of an
// unfinished game, and this run's coins, stars and level choice. Only part of it is stored
// (GameScoresJson); coins, stars, the last spin and the level indices start from their defaults
// at every launch. Changing a member never saves by itself: the callers of Scores::Save do.
class GameScores {
public:
    GameScores() = default;
    GameScores(const GameScores&) = delete;
    GameScores& operator=(const GameScores&) = delete;

    // The level chosen in the level list, and the index of its pack in the game's presets.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    void SetCurrentLevelIndex(int value) { _currentLevelIndex = value; }
    int CurrentLevelGroupIndex() const { return _currentLevelGroupIndex; }
    void SetCurrentLevelGroupIndex(int value) { _currentLevelGroupIndex = value; }

    // Raises OnCoinChanged(old, new) on every set, also when the value is unchanged.
    int Coin() const { return _coin; }
    void SetCoin(int value);
    // Raises OnStarChanged(old, new) on every set.
    int StarLevel() const { return _starLevel; }
    void SetStarLevel(int value);
    // Stars collected towards the next star level, and how many that level needs.
    int CurrentStar() const { return _currentStar; }
    int TotalStar() const { return _totalStar; }
    float StarLevelProgress() const { return static_cast<float>(_currentStar) / static_cast<float>(_totalStar); }
    // Adds stars towards the next star level; at most one level is gained per call.
    void AddStar(int stars);

    const DateTime& LastSpin() const { return _lastSpin; }
    void SetLastSpin(DateTime value) { _lastSpin = value; }
    const DateTime& LastSaveDate() const { return _lastSaveDate; }
    void SetLastSaveDate(DateTime value) { _lastSaveDate = value; }

    // The player chose to continue the stored game (false: a new game).
    bool FromSave() const { return _fromSave; }
    void SetFromSave(bool value) { _fromSave = value; }
    bool HasNewHighScore() const { return _hasNewHighScore; }
    void SetHasNewHighScore(bool value) { _hasNewHighScore = value; }

    // A different value also sets HasNewHighScore and raises BestScoreChanged; the same value
    // changes nothing.
    int BestScore() const { return _bestScore; }
    void SetBestScore(int value);

    // The play record of the unfinished game, or null.
    QuandleGamePlaySave* GamePlaySave() { return _gamePlaySave ? &*_gamePlaySave : nullptr; }
    const QuandleGamePlaySave* GamePlaySave() const { return _gamePlaySave ? &*_gamePlaySave : nullptr; }
    void SetGamePlaySave(QuandleGamePlaySave play) { _gamePlaySave = std::move(play); }
    bool HasGamePlaySave() const { return _gamePlaySave.has_value(); }
    // Drops the play record; does not save.
    void ClearSave() { _gamePlaySave.reset(); }

    // Not a member of its own: the localisation manager's current code, which the setter switches.
    std::string Language() const;
    void SetLanguage(const std::string& value);

    // The setters pass the new value on to the sound hub's toggles.
    bool IsSound() const { return _isSound; }
    void SetIsSound(bool value);
    bool IsMusic() const { return _isMusic; }
    void SetIsMusic(bool value);

    engine::Event<int, int> OnCoinChanged{engine::Event<int, int>::WithNoOpListener{}};
    engine::Event<int, int> OnStarChanged{engine::Event<int, int>::WithNoOpListener{}};
    // Progress towards the next level before and after AddStar.
    engine::Event<float, float> OnCurrentStarChanged{engine::Event<float, float>::WithNoOpListener{}};
    engine::Event<> BestScoreChanged{engine::Event<>::WithNoOpListener{}};

private:
    // Stars that star level `level` needs for the next one: 3 + 6 + ... + 3 * level.
    static int StarsNeeded(int level) { return level < 1 ? 0 : 3 * level * (level + 1) / 2; }

    int _currentLevelIndex = 0;
    int _currentLevelGroupIndex = 0;
    int _coin = 50;
    int _starLevel = 1;
    int _currentStar = 0;
    int _totalStar = 3;
    DateTime _lastSpin;
    DateTime _lastSaveDate;
    bool _fromSave = false;
    bool _hasNewHighScore = false;
    int _bestScore = 0;
    std::optional<QuandleGamePlaySave> _gamePlaySave;
    bool _isSound = true;
    bool _isMusic = true;
};

} // namespace UITemplate
