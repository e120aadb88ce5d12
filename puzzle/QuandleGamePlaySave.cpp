/*
 * Checks whether a saved game's numbers can belong to a real game, and announces changes of its
 * two counts. WhyImpossible stops at the first value that does not fit and returns the reason as
 * text, or nothing when all fit.
 */
#include "puzzle/QuandleGamePlaySave.h"

#include "engine/math/FloatText.h"
#include "puzzle/TorsigridGameControls.h"

namespace {

std::string Outside(const char* name, const std::string& value, const std::string& range) {
    return std::string(name) + " " + value + " is outside " + range;
}

} // namespace

std::optional<std::string> QuandleGamePlaySave::WhyImpossible() const {
    constexpr int Smallest = 3;
    constexpr int Largest = TorsigridGameControls::MaxItemInRow;
    if (NumberItemInRow < Smallest || NumberItemInRow > Largest)
        return Outside("NumberItemInRow", std::to_string(NumberItemInRow), "3 to " + std::to_string(Largest));
    // 0 before the first grid; the previous size's cells in the save right after the grid grew.
    const int cells = NumberItemInRow * NumberItemInRow;
    // With 4 in a row, totals of 0, 9 and 16 pass; with 3, just 0 and 9, as there is no smaller
    // grid.
    const int previous = (NumberItemInRow - 1) * (NumberItemInRow - 1);
    if (TotalItem != 0 && TotalItem != cells && !(NumberItemInRow > Smallest && TotalItem == previous))
        return "TotalItem " + std::to_string(TotalItem) + " does not fit a grid of " + std::to_string(NumberItemInRow);
    if (_correct < 0 || _correct > MaxCount)
        return Outside("Correct", std::to_string(_correct), "0 to " + std::to_string(MaxCount));
    // Unlike MaxCount above, MaxIncorrect itself is refused.
    if (_incorrect < 0 || _incorrect >= TorsigridGameControls::MaxIncorrect)
        return Outside("Incorrect", std::to_string(_incorrect),
                       "0 to " + std::to_string(TorsigridGameControls::MaxIncorrect - 1));
    // Written as "not inside" because NaN fails both comparisons and is refused this way; testing
    // for "outside" would let it through.
    if (!(TimeCRunning >= 0.0f && TimeCRunning <= TorsigridGameControls::_timeRunning))
        return Outside("TimeCRunning", engine::ShortestFloatText(TimeCRunning),
                       "0 to " + engine::ShortestFloatText(TorsigridGameControls::_timeRunning));
    return std::nullopt;
}

void QuandleGamePlaySave::SetCorrect(int value) {
    // Setting the same value again raises nothing; otherwise the value is stored first, so
    // listeners read the new one.
    if (value == _correct) return;
    _correct = value;
    OnCorrectChanged.Raise();
}

void QuandleGamePlaySave::SetIncorrect(int value) {
    if (value == _incorrect) return;
    _incorrect = value;
    OnIncorrectChanged.Raise();
}

void QuandleGamePlaySave::ResetProcessState() {
    // Assigning a fresh event drops the listeners subscribed so far.
    OnCorrectChanged = engine::Event<>{engine::Event<>::WithNoOpListener{}};
    OnIncorrectChanged = engine::Event<>{engine::Event<>::WithNoOpListener{}};
}
