/*
 * Builds a placeholder panel for a table row: a header and a card with a muted icon and a "Coming
 * soon" note. The new panel is stored in the UiManager field that the row names by pointer to
 * member. An empty table leaves the canvas and the manager untouched.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "screens/UiManager.h"

void BuildComingPanels(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    const struct {
        const char* Name;
        const char* TitleId;
        const char* Icon;
        engine::SceneObject* UITemplate::UiManager::*Slot;
    } panels[] = {
    };
    for (const auto& p : panels) {
        engine::SceneObject* panel = UiKit::AddPanel(canvas, p.Name);
        ui.*p.Slot = panel;
        UiKit::AddHeader(panel, p.TitleId);
        auto* card = UiKit::AddCard(panel, {900, 900}, {0, 60});
        auto* icon = UiKit::Place(card, "Icon", {0.5f, 0.5f}, {260, 260}, {0, 60});
        UiKit::AddImage(icon, p.Icon, Palette::PanelLight)->SetRaycastTarget(false);
        auto* note = UiKit::Place(card, "Note", {0.5f, 0.5f}, {760, 100}, {0, -160});
        UiKit::AddLabel(note, "Coming soon", 56, Palette::TextMuted);
    }
}
