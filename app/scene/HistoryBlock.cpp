/*
 * Builds the history block at the top of a list: a bar chart and, under it, the best and average
 * figures for two periods. It lays out empty widgets and stores them in the GameHistoryView on the
 * block, which has the data to fill them. The view is created early because both the bars and the
 * figures are written straight into its fields.
 */
#include "app/scene/HistoryBlock.h"

#include <string>

#include "app/scene/Palette.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "progress/GameHistoryView.h"

namespace {

constexpr engine::Vector2 BlockSize{920, 640};
constexpr engine::Vector2 ChartSize{820, 240};

// A caption over a value.
engine::Text* Figure(engine::SceneObject* block, const std::string& name, const char* captionId, float x, float y) {
    auto* cell = UiKit::Place(block, name, {0.5f, 1.0f}, {200, 130}, {x, y});
    auto* caption = UiKit::Place(cell, "Caption", {0.5f, 1.0f}, {200, 50}, {0, -25});
    UiKit::AddLabel(caption, captionId, 34, Palette::TextMuted);
    auto* value = UiKit::Place(cell, "Value", {0.5f, 0.0f}, {200, 76}, {0, 38});
    return UiKit::AddValueLabel(value, "0", 56, Palette::Text, true);
}

} // namespace

void BuildHistoryBlock(engine::SceneObject* list) {
    auto* block = UiKit::Place(list, list->Name(), {0.5f, 1.0f}, BlockSize);
    UiKit::AddImage(block, "panel", Palette::PanelLight, 40)->SetRaycastTarget(false);
    // Tells the list's layout how much height to reserve for the block.
    block->AddComponent<engine::LayoutElement>()->SetPreferredHeight(BlockSize.Y);
    auto* view = block->AddComponent<UITemplate::GameHistoryView>();

    auto* title = UiKit::Place(block, "Title", {0.5f, 1.0f}, {820, 64}, {0, -56});
    UiKit::AddLabel(title, "Last 30 games", 44, Palette::Text, true);
    auto* chart = UiKit::Place(block, "Chart", {0.5f, 1.0f}, ChartSize, {0, -110 - ChartSize.Y / 2});
    UiKit::AddImage(chart, "", Palette::Panel)->SetRaycastTarget(false);
    // Bars start 8 above the chart's floor, so taking 16 off the height leaves the same 8 free at
    // the top: 240 becomes 224.
    view->_chartHeight = ChartSize.Y - 16;
    const float pitch = ChartSize.X / UITemplate::GameHistoryView::ChartGames;
    for (int bar = 0; bar < UITemplate::GameHistoryView::ChartGames; ++bar) {
        // With 30 games the pitch is about 27.3 and a bar about 19.3 wide; the first is centred at
        // 13.7, the last at 806.3 of 820. The height starts at 0.
        auto* object = UiKit::Place(chart, "Bar", {0.0f, 0.0f}, {pitch - 8, 0}, {pitch * (bar + 0.5f), 8});
        // A pivot on the lower edge makes a bar grow upwards from the floor when its height is
        // set; a centred one would push half of it below.
        object->GetTransform().SetPivot({0.5f, 0.0f});
        UiKit::AddImage(object, "", Palette::Victory)->SetRaycastTarget(false);
        object->SetActive(false);
        // Kept from left to right, so an index in _bars is also the bar's place in the chart.
        view->_bars.push_back(object);
    }

    // Two columns under the chart: the last 7 days, then the last 30.
    const struct {
        const char* CaptionId;
        const char* Name;
        float X;
        // Addresses of the view's own fields, so the loop below can store the texts it makes
        // directly in the view.
        engine::Text** Best;
        engine::Text** Average;
    } periods[] = {{"Last 7 days", "Week", -220, &view->_weekBest, &view->_weekAverage},
                   {"Last 30 days", "Month", 220, &view->_monthBest, &view->_monthAverage}};
    for (const auto& period : periods) {
        // Prefixes the object names, as in "WeekBest" and "MonthBest", which keeps the two columns
        // apart. The figures stand 100 either side of the heading: at -320 and -120 for the week,
        // 120 and 320 for the month.
        const std::string name = period.Name;
        auto* heading = UiKit::Place(block, name, {0.5f, 1.0f}, {400, 56}, {period.X, -410});
        UiKit::AddLabel(heading, period.CaptionId, 38, Palette::Text, true);
        *period.Best = Figure(block, name + "Best", "Best", period.X - 100, -520);
        *period.Average = Figure(block, name + "Average", "Average", period.X + 100, -520);
    }
}
