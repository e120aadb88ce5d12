/*
 * Shows star level and progress from the player's record and follows its two change events while
 * enabled. Enabling writes the current values at once, which covers changes missed while disabled.
 * After that a level change only rewrites the text, while a progress change starts a sequence that
 * moves the fill images frame by frame.
 */
#include "progress/RankDisplayer.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Scores.h"

namespace UITemplate {

void RankDisplayer::OnCreate() { _rankText = GetSceneObject().GetComponentInChildren<engine::Text>(true); }

void RankDisplayer::OnEnable() {
    GameScores& record = Scores::Instance();
    if (_rankText) _rankText->SetText(std::to_string(record.StarLevel()));
    UpdateAllFills(record.StarLevelProgress());
    record.OnStarChanged.Subscribe(this, &RankDisplayer::GameManagerOnOnStarChanged);
    record.OnCurrentStarChanged.Subscribe(this, &RankDisplayer::GameScoresOnOnCurrentStarChanged);
}

void RankDisplayer::OnDisable() {
    GameScores& record = Scores::Instance();
    record.OnStarChanged.Unsubscribe(this, &RankDisplayer::GameManagerOnOnStarChanged);
    record.OnCurrentStarChanged.Unsubscribe(this, &RankDisplayer::GameScoresOnOnCurrentStarChanged);
}

void RankDisplayer::GameManagerOnOnStarChanged(int, int newValue) {
    if (_rankText) _rankText->SetText(std::to_string(newValue));
}

void RankDisplayer::GameScoresOnOnCurrentStarChanged(float lastValue, float newValue) {
    StartSequence(UpdateValue(lastValue, newValue));
}

engine::Sequence RankDisplayer::UpdateValue(float lastProgress, float newProgress) {
    UpdateAllFills(lastProgress);
    float elapsed = 0.0f;
    while (true) {
        elapsed += engine::Time::UnscaledDeltaTime();
        const float t = engine::MathUtil::Clamp01(elapsed / FillSeconds);
        float fill = 0.0f;
        if (newProgress >= lastProgress) {
            fill = lastProgress + (newProgress - lastProgress) * t;
        } else {
            // A star level was gained: on to full, round to empty, then up to the new progress.
            const float v = lastProgress + (newProgress + 1.0f - lastProgress) * t;
            // From 0.8 to 0.1, v runs from 0.8 to 1.1: halfway it is 0.95, and later 1.05 shows as
            // 0.05. Dropping the whole part does the wrap.
            fill = engine::MathUtil::Clamp01(v - std::floor(v));
        }
        UpdateAllFills(fill);
        co_await engine::WaitFrame{};
        // Tested after the wait rather than at the top, so the last pass still draws the bar with
        // t at 1 before the sequence ends.
        if (elapsed >= FillSeconds) break;
    }
}

void RankDisplayer::UpdateAllFills(float value) {
    for (const auto& image : _rankImages) {
        if (image) image->SetFillAmount(value);
    }
}

} // namespace UITemplate
