/*
 * Builds the statistics screen: a scrolled column that starts with the history block and is meant
 * to hold one row per pack. No row is built here; the StatisticManager receives the content object
 * and BuildStatisticRow as its template. Each row made by that function carries a
 * StatisticController with pointers to its own stripe, name and two figures.
 */
#include "app/scene/HistoryBlock.h"
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/ScrollList.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localisation/MultiLanguageText.h"
#include "progress/StatisticController.h"
#include "progress/StatisticManager.h"
#include "screens/UiManager.h"

namespace {

// Used for the row's rectangle, its preferred height, the stripe and the list's width, so a change
// here keeps them in step.
constexpr engine::Vector2 RowSize{920, 270};

// A caption over a value, in one half of a row.
engine::Text* Figure(engine::SceneObject* row, const char* name, const char* captionId, const char* icon, float x) {
    // Anchored to the row's bottom left corner, with x as the cell's centre: 160 covers 10 to 310
    // and 610 covers 460 to 760.
    auto* cell = UiKit::Place(row, name, {0.0f, 0.0f}, {300, 150}, {x, 95});
    auto* caption = UiKit::Place(cell, "Caption", {0.5f, 1.0f}, {300, 56}, {0, -28});
    UiKit::AddLabel(caption, captionId, 38, Palette::TextMuted);
    auto* symbol = UiKit::Place(cell, "Icon", {0.0f, 0.0f}, {60, 60}, {40, 45});
    UiKit::AddImage(symbol, icon, Palette::Text)->SetRaycastTarget(false);
    // Starts at 80, ten units after the icon's right edge at 70.
    auto* value = UiKit::Place(cell, "Value", {0.0f, 0.0f}, {210, 80}, {185, 45});
    return UiKit::AddValueLabel(value, "0", 60, Palette::Text, true);
}

// A pack's row: a stripe in its colour with its name, then completed levels and average time.
engine::SceneObject* BuildStatisticRow(engine::SceneObject* parent) {
    auto* row = UiKit::Place(parent, "Statistic", {0.5f, 1.0f}, RowSize);
    UiKit::AddImage(row, "panel", Palette::PanelLight, 40)->SetRaycastTarget(false);
    auto* controller = row->AddComponent<UITemplate::StatisticController>();
    auto* stripe = UiKit::Place(row, "Stripe", {0.5f, 1.0f}, {RowSize.X - 40, 84}, {0, -62});
    // White is a neutral start; the controller keeps the image so that the stripe can take the
    // pack's colour.
    controller->_difficultyImage = UiKit::AddImage(stripe, "button", engine::Color::White, 32);
    controller->_difficultyImage->SetRaycastTarget(false);
    auto* name = UiKit::Fill(stripe, "Name", 30, 6, 30, 6);
    // The cast gives null if the label is not a MultiLanguageText, so the name depends on AddLabel
    // creating that type.
    controller->_difficultyText =
        dynamic_cast<MultiLanguage::MultiLanguageText*>(UiKit::AddLabel(name, "Easy", 52, Palette::Text, true));
    controller->_levelsText = Figure(row, "Completed", "Completed", "icon_check", 160);
    controller->_timeText = Figure(row, "Time", "Average time", "icon_clock", 610);
    // Tells the list's layout group how high the row is, as that group is set not to stretch its
    // children.
    row->AddComponent<engine::LayoutElement>()->SetPreferredHeight(RowSize.Y);
    return row;
}

} // namespace

void BuildStatisticsPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "StatisticsPanel");
    ui._statisticPanel = panel;
    UiKit::AddHeader(panel, "Statistics");
    auto* content = AddScrollList(panel, "StatisticList", {RowSize.X, 1500}, {0, -80});
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(36);
    layout->SetChildAlignment(engine::Alignment::UpperCenter);
    layout->SetChildForceExpandHeight(false);
    // Added before any row exists, so it takes the first place in the column.
    BuildHistoryBlock(content);
    auto* manager = panel->AddComponent<UITemplate::StatisticManager>();
    manager->_statistics = content;
    // Passes the function itself, not a finished row, so each call builds a separate row under the
    // parent it is given.
    manager->_statisticTemplate = BuildStatisticRow;
}
