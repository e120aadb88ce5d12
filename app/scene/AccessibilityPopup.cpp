/*
 * Builds the accessibility window's objects under the canvas, wires them and returns the root. The
 * root carries both the Popup, which the close button calls, and the AccessibilityManager, which
 * the switches call. One table ties each row's caption to the manager's toggle field and click
 * method.
 */
#include "app/scene/AccessibilityPopup.h"

#include "app/scene/Palette.h"
#include "app/scene/SwitchRow.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FirstFocus.h"
#include "engine/ui/Toggle.h"
#include "puzzle/Popup.h"
#include "screens/AccessibilityManager.h"

engine::SceneObject* BuildAccessibilityPopup(engine::SceneObject* canvas) {
    engine::SceneObject* root = UiKit::Place(canvas, "AccessibilityPopup", {0.5f, 0.5f}, {960, 800});
    auto* popup = root->AddComponent<Popup>();
    UiKit::AddImage(root, "panel", Palette::Panel, 40);
    // Clear of the close control on both sides, so a long title shrinks instead of running under it.
    auto* title = UiKit::Place(root, "Title", {0.5f, 1.0f}, {600, 130}, {0, -100});
    UiKit::AddLabel(title, "Accessibility", 68, Palette::Text, true);
    auto* close = UiKit::AddButton(root, "Close", {1.0f, 1.0f}, {120, 120}, {-90, -90},
                                   {.Sprite = "button_round", .Color = Palette::PanelLight, .Icon = "icon_close"});
    close->OnClick.Subscribe(popup, &Popup::Close);
    close->GetSceneObject().AddComponent<engine::FirstFocus>();

    auto* manager = root->AddComponent<UITemplate::AccessibilityManager>();
    using Manager = UITemplate::AccessibilityManager;
    // Pointers to members let one loop fill a different field and subscribe a different method for
    // each row, so a new switch is one more entry.
    const struct {
        const char* Name;
        const char* CaptionId;
        engine::Ref<engine::Toggle> Manager::*State;
        void (Manager::*Flip)();
    } rows[] = {
        {"Shapes", "Shapes on cells", &Manager::_shapesToggle, &Manager::ToggleShapes},
        {"Contrast", "High contrast", &Manager::_contrastToggle, &Manager::ToggleHighContrast},
        {"Motion", "Reduced motion", &Manager::_motionToggle, &Manager::ToggleReducedMotion},
    };
    // The rows come out at -260, -440 and -620. The root is 800 high, so a fourth at -800 would
    // need a taller panel.
    float y = -260;
    for (const auto& row : rows) {
        const SwitchRow built = SwitchRow::BuildOnOff(root, row.Name, row.CaptionId, y);
        manager->*row.State = built.State;
        built.Control->OnClick.Subscribe(manager, row.Flip);
        y -= 180;
    }
    return root;
}
