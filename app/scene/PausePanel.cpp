/*
 * Builds the pause screen: a card with a title and four buttons made from one table. A row can
 * carry a PauseManager method, a target state or both, and the loop wires what it finds: the
 * method to the click, the state through a ChangeStateButton on the button's object.
 */
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FirstFocus.h"
#include "screens/ChangeStateButton.h"
#include "screens/PauseManager.h"
#include "screens/UiManager.h"

void BuildPausePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "PausePanel");
    ui._pausePanel = panel;
    auto* card = UiKit::AddCard(panel, {820, 1080});
    auto* title = UiKit::Place(card, "Title", {0.5f, 1.0f}, {700, 140}, {0, -110});
    UiKit::AddLabel(title, "Pause", 96, Palette::Text, true);

    auto* manager = panel->AddComponent<UITemplate::PauseManager>();
    const struct {
        const char* Name;
        const char* TextId;
        const char* Icon;
        engine::Color Color;
        GameState State;
        // Null for a row that only changes the state, as Home does.
        void (UITemplate::PauseManager::*Action)();
    } rows[] = {
        {"Continue", "Continue", "icon_play", Palette::Mint, GameState::GamePlay, &UITemplate::PauseManager::Continue},
        {"Restart", "Restart", "icon_restart", Palette::Accent, GameState::None, &UITemplate::PauseManager::Restart},
        {"Skip", "Skip", "icon_skip", Palette::Secondary, GameState::GamePlay, &UITemplate::PauseManager::Skip},
        {"Home", "Home", "icon_home", Palette::PanelLight, GameState::Home, nullptr},
    };
    // The button centres lie 300, 500, 700 and 900 below the card's top. The last button ends at
    // 980 of the card's 1080, so a fifth row needs a taller card.
    float y = -300;
    for (const auto& row : rows) {
        auto* button = UiKit::AddButton(card, row.Name, {0.5f, 1.0f}, {620, 160}, {0, y},
                                        {.Color = row.Color, .Icon = row.Icon, .TextId = row.TextId});
        if (row.Action) button->OnClick.Subscribe(manager, row.Action);
        // Restart needs no state button: the new field asks for the game itself.
        if (row.State != GameState::None)
            button->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = row.State;
        // Rows are told apart by their method and not by their place, so reordering the table
        // still picks the right button.
        if (row.Action == &UITemplate::PauseManager::Skip) manager->_skipButton = button;
        if (row.Action == &UITemplate::PauseManager::Continue) button->GetSceneObject().AddComponent<engine::FirstFocus>();
        y -= 200;
    }
}
