/*
 * Builds the rank screen: a large star, a progress bar and two figures on one card. The star and
 * the bar come from ProgressWidgets, each with a RankDisplayer of its own. A RankProgressLabel on
 * the bar's object is given the two value labels as they are built further down, so it is fully
 * wired only when the function ends.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/ProgressWidgets.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "progress/RankProgressLabel.h"
#include "screens/UiManager.h"

void BuildRankPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "RankPanel");
    ui._rankPanel = panel;
    UiKit::AddHeader(panel, "Rank");
    auto* card = UiKit::AddCard(panel, {900, 1180}, {0, 0});
    ProgressWidgets::AddRankStar(card, "RankStar", {0.5f, 1.0f}, 420, {0, -300});

    auto* bar = ProgressWidgets::AddRankBar(card, "RankBar", {0.5f, 0.5f}, {760, 120}, {0, -110});
    auto* labels = bar->AddComponent<UITemplate::RankProgressLabel>();

    auto* progress = UiKit::Place(card, "Stars", {0.5f, 0.5f}, {760, 90}, {0, -230});
    auto* starsCaption = UiKit::Place(progress, "Caption", {0.0f, 0.5f}, {500, 80}, {250, 0});
    UiKit::AddLabel(starsCaption, "Stars", 46, Palette::TextMuted)->SetAlignment(engine::Alignment::MiddleLeft);
    // Caption and value sit flush with the two ends of the 760 strip: 500 from the left and 240
    // from the right, which leaves 20 between them.
    auto* starsValue = UiKit::Place(progress, "Value", {1.0f, 0.5f}, {240, 80}, {-120, 0});
    labels->_progressText = UiKit::AddValueLabel(starsValue, "0/3", 56, Palette::Text, true);
    labels->_progressText->SetAlignment(engine::Alignment::MiddleRight);

    auto* needed = UiKit::Place(card, "Needed", {0.5f, 0.0f}, {760, 200}, {0, 150});
    UiKit::AddImage(needed, "panel", Palette::PanelLight, 40)->SetRaycastTarget(false);
    // The right inset of 230 keeps the caption off the star and the number, which take the space
    // from 215 to 20 before the right edge.
    auto* neededCaption = UiKit::Fill(needed, "Caption", 30, 10, 230, 10);
    UiKit::AddLabel(neededCaption, "Stars to the next rank", 46, Palette::Text)->SetAlignment(engine::Alignment::MiddleLeft);
    auto* neededStar = UiKit::Place(needed, "Star", {1.0f, 0.5f}, {90, 90}, {-170, 0});
    UiKit::AddImage(neededStar, "star", engine::Color::White)->SetRaycastTarget(false);
    auto* neededValue = UiKit::Place(needed, "Value", {1.0f, 0.5f}, {100, 90}, {-70, 0});
    labels->_neededText = UiKit::AddValueLabel(neededValue, "3", 64, Palette::Coin, true);
}
