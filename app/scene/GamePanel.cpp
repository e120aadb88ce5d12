#include "app/scene/GameField.h"
#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GamePlayController.h"
#include "flow/SimpleGamePlayManager.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"

namespace {

// A small card with a caption above a value.
engine::Text* Counter(engine::SceneObject* parent, const char* name, const char* captionId, float x) {
    auto* card = UiKit::Place(parent, name, {0.5f, 0.5f}, {300, 170}, {x, 0});
    UiKit::AddImage(card, "panel", Palette::Panel, 40)->SetRaycastTarget(false);
    auto* caption = UiKit::Place(card, "Caption", {0.5f, 1.0f}, {280, 60}, {0, -42});
    UiKit::AddLabel(caption, captionId, 38, Palette::TextMuted);
    auto* value = UiKit::Place(card, "Value", {0.5f, 0.0f}, {280, 90}, {0, 55});
    return UiKit::AddValueLabel(value, "0", 72, Palette::Text, true);
}

} // namespace

void BuildGamePanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "GamePanel");
    ui._gamePanel = panel;

    // The field goes in at child position 2: above these two, below the rest.
    auto* topBar = UiKit::Place(panel, "TopBar", {0.5f, 1.0f}, {1000, 180}, {0, -150});
    auto* pause = UiKit::AddButton(panel, "Pause", {0.0f, 1.0f}, {140, 140}, {110, -150},
                                   {.Sprite = "button_round", .Color = Palette::Accent, .Icon = "icon_pause"});
    pause->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_nextState = GameState::Pause;

    auto* score = Counter(topBar, "Score", "Score", -20);
    auto* mistakes = Counter(topBar, "Mistakes", "Mistakes", 310);

    auto* skip = UiKit::AddButton(panel, "Skip", {1.0f, 0.0f}, {150, 150}, {-110, 110},
                                  {.Sprite = "button_round", .Color = Palette::Secondary, .Icon = "icon_skip"});
    auto* manager = panel->AddComponent<UITemplate::SimpleGamePlayManager>();
    manager->_correctText = score;
    manager->_incorrectText = mistakes;
    manager->HintButton = skip;
    skip->OnClick.Subscribe(manager, &UITemplate::SimpleGamePlayManager::Skip);

    auto* controller = panel->AddComponent<UITemplate::GamePlayController>();
    controller->_gameFieldTemplate = GameFieldTemplate();
}
