#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"

// The game in progress: score, wrong taps, countdown and grid size. It lives inside the player
// record, so an unfinished game is stored with it and can be continued after a restart.
class QuandleGamePlaySave {
public:
    // Grids solved, less the cost of skips. A different value raises OnCorrectChanged.
    int Correct() const { return _correct; }
    void SetCorrect(int value);
    // Wrong taps; the third ends the game. A different value raises OnIncorrectChanged.
    int Incorrect() const { return _incorrect; }
    void SetIncorrect(int value);

    // Seconds left on this turn's countdown.
    float TimeCRunning = 15.0f;
    // Cells per side of the grid, 3 to 7.
    int NumberItemInRow = 3;
    // Cells of the grid last generated.
    int TotalItem = 0;

    // What ended the game, for the end-of-game screen. Not stored: a stored game has not ended.
    enum class Ending { NotEnded, TimeUp, ThreeMistakes };
    Ending HowEnded = Ending::NotEnded;

    // Shared by every record, so listeners read the current one through the player record.
    static inline engine::Event<> OnCorrectChanged{engine::Event<>::WithNoOpListener{}};
    static inline engine::Event<> OnIncorrectChanged{engine::Event<>::WithNoOpListener{}};

    // Why no game can have produced these numbers (a stored or cloud record is outside input),
    // or nothing when a game can.
    std::optional<std::string> WhyImpossible() const;
    // A score no player reaches: a million grids is weeks of play without a pause.
    static constexpr int MaxCount = 1'000'000;

    // Both events back to their single do-nothing listener.
    static void ResetProcessState();

private:
    int _correct = 0;
    int _incorrect = 0;
};
