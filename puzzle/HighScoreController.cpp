#include "puzzle/HighScoreController.h"

#include <string>

#include "engine/ui/Text.h"
#include "progress/Scores.h"

using UITemplate::Scores;

void HighScoreController::OnEnable() {
    Scores::Instance().BestScoreChanged.Subscribe(this, &HighScoreController::OnBestScoreChanged);
    // The best score may have risen while the label was switched off.
    OnBestScoreChanged();
}

void HighScoreController::OnDisable() {
    Scores::Instance().BestScoreChanged.Unsubscribe(this, &HighScoreController::OnBestScoreChanged);
}

void HighScoreController::OnBestScoreChanged() {
    if (_highScoreText) _highScoreText->SetText(std::to_string(Scores::Instance().BestScore()));
}
