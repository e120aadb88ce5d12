/*
 * Builds the language screen: a header and a centred card, with an 840 by 830 area inside it that
 * is handed to the localisation code's list builder.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "localisation/BuildLanguageList.h"
#include "screens/UiManager.h"

void BuildLanguagesPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "LanguagesPanel");
    ui._languagesPanel = panel;
    UiKit::AddHeader(panel, "Language");
    auto* card = UiKit::AddCard(panel, {920, 920}, {0, 120});
    auto* content = UiKit::Place(card, "List", {0.5f, 0.5f}, {840, 830});
    MultiLanguage::BuildLanguageList(content, Palette::PanelLight);
}
