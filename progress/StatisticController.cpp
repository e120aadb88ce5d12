/*
 * Fills one statistics row from a pack; the average time goes through TimeText, which turns
 * seconds into whole milliseconds before splitting them.
 */
#include "progress/StatisticController.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/MultiLanguageText.h"
#include "progress/LevelGroup.h"

namespace UITemplate {

void StatisticController::SetDifficulty(const LevelGroup& difficulty) {
    if (_difficultyText) _difficultyText->SetTranslateId(difficulty.LevelGroupName);
    if (_levelsText)
        _levelsText->SetText(std::to_string(difficulty.CompletedLevel()) + "/" + std::to_string(difficulty.TotalLevel));
    if (_timeText) _timeText->SetText(TimeText(difficulty.AverageCompletedTime()));
    if (_difficultyImage) _difficultyImage->SetColor(difficulty.MainColor);
}

std::string StatisticController::TimeText(float seconds) {
    // A stored value from outside may be anything; it shows as no time rather than nonsense.
    const double milliseconds = std::isfinite(seconds) ? std::round(static_cast<double>(seconds) * 1000.0) : 0.0;
    // Far larger values would not fit a long long, and casting them is undefined, so anything past
    // this bound counts as zero.
    const auto total = std::abs(milliseconds) < 9e15 ? static_cast<long long>(milliseconds) : 0LL;
    // 3725 seconds are 62 minutes and 5 seconds; the remainder by 60 leaves 2, so the text is
    // "2:5".
    const long long minutes = total / 60000 % 60;
    const long long secs = total / 1000 % 60;
    return std::to_string(minutes) + ":" + std::to_string(secs);
}

} // namespace UITemplate
