/*
 * Fills the statistics screen from the stored history when it is enabled. Two Since queries feed
 * the summary texts through ShowSummary, and one Latest query sets the visibility and height of
 * the bars.
 */
#include "progress/GameHistoryView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "progress/GameHistory.h"

namespace UITemplate {

namespace {
constexpr int64_t TicksPerDay = DateTime::TicksPerSecond * 60 * 60 * 24;
// A game that scored nothing still shows where it stands.
constexpr float EmptyBarHeight = 6.0f;

void ShowSummary(const GameHistory::Summary& summary, engine::Text* best, engine::Text* average) {
    if (best) best->SetText(std::to_string(summary.Best));
    if (!average) return;
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(summary.Average));
    average->SetText(text);
}
} // namespace

void GameHistoryView::OnEnable() {
    const DateTime now = DateTime::Now();
    // The periods are rolling spans of 24-hour days back from this moment, not calendar weeks or
    // months.
    ShowSummary(GameHistory::Since(DateTime(now.Ticks() - 7 * TicksPerDay, now.Kind())), _weekBest, _weekAverage);
    ShowSummary(GameHistory::Since(DateTime(now.Ticks() - 30 * TicksPerDay, now.Kind())), _monthBest, _monthAverage);

    const std::vector<HistoryEntry> latest = GameHistory::Latest(ChartGames);
    // Starting at 1 avoids a division by zero when there are no games or all scored 0.
    int highest = 1;
    for (const HistoryEntry& entry : latest) highest = std::max(highest, entry.Score);
    // The newest game takes the rightmost bar; bars without a game stay hidden.
    const int count = static_cast<int>(_bars.size());
    for (int bar = 0; bar < count; ++bar) {
        engine::SceneObject* object = _bars[bar];
        // Latest puts the newest game first, so the index runs backwards: of 30 bars, bar 29 shows
        // entry 0. With 5 games, bars 25 to 29 are visible.
        const int age = count - 1 - bar;
        const bool played = age < static_cast<int>(latest.size());
        object->SetActive(played);
        if (!played) continue;
        const float share = static_cast<float>(latest[age].Score) / static_cast<float>(highest);
        auto& transform = object->GetTransform();
        transform.SetSizeDelta({transform.SizeDelta().X, std::max(EmptyBarHeight, share * _chartHeight)});
    }
}

} // namespace UITemplate
