/*
 * Writes two texts from the player's record on enabling and again at each progress event. The
 * event's own values are ignored and the star counts read afresh; 7 stars of 10 read "7/10" and
 * "3".
 */
#include "progress/RankProgressLabel.h"

#include <string>

#include "engine/ui/Text.h"
#include "progress/Scores.h"

namespace UITemplate {

void RankProgressLabel::OnEnable() {
    Scores::Instance().OnCurrentStarChanged.Subscribe(this, &RankProgressLabel::OnCurrentStarChanged);
    Refresh();
}

void RankProgressLabel::OnDisable() {
    Scores::Instance().OnCurrentStarChanged.Unsubscribe(this, &RankProgressLabel::OnCurrentStarChanged);
}

void RankProgressLabel::OnCurrentStarChanged(float, float) { Refresh(); }

void RankProgressLabel::Refresh() {
    const GameScores& record = Scores::Instance();
    if (_progressText) _progressText->SetText(std::to_string(record.CurrentStar()) + "/" + std::to_string(record.TotalStar()));
    if (_neededText) _neededText->SetText(std::to_string(record.TotalStar() - record.CurrentStar()));
}

} // namespace UITemplate
