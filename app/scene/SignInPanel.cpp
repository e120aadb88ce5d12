#include <memory>
#include <string>
#include <vector>

#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FirstFocus.h"
#include "localisation/MultiLanguageText.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"
#include "services/GooglePlayMessage.h"

namespace {

// The panel's group is the prompt's own, faded out while it connects; the panel's show and hide
// move the backdrop and the card instead, so that an animation never writes that fade back.
const std::vector<std::string> AnimatedParts = {"Backdrop", "Card"};

std::shared_ptr<const engine::AnimatorController> PromptPanelController(bool scaling) {
    return UiKit::MakePanelController(UiKit::MakePanelClips(0.6f, scaling, AnimatedParts));
}

void AnimatePartsOnly(engine::SceneObject* panel) {
    static const auto usual = PromptPanelController(true);
    static const auto reduced = PromptPanelController(false);
    for (const std::string& part : AnimatedParts) panel->Find(part)->AddComponent<engine::CanvasGroup>();
    UiKit::SetPanelControllers(panel, usual, reduced);
}

} // namespace

void BuildSignInPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    // Shown over the previous screen, which stays in sight under a shade.
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "GamePlatformPanel", UiKit::Backdrop::Shade);
    ui._gamePlatformPanel = panel;
    // Top to bottom, each in its own band: icon, title, message, the two answers.
    auto* card = UiKit::AddCard(panel, {920, 1160});
    AnimatePartsOnly(panel);
    auto* icon = UiKit::Place(card, "Icon", {0.5f, 1.0f}, {180, 180}, {0, -150});
    UiKit::AddImage(icon, "icon_leaderboard", Palette::Coin)->SetRaycastTarget(false);
    auto* title = UiKit::Place(card, "Title", {0.5f, 1.0f}, {800, 110}, {0, -315});
    UiKit::AddLabel(title, "Sign in", 80, Palette::Text, true);
    auto* message = UiKit::Place(card, "Message", {0.5f, 1.0f}, {800, 320}, {0, -550});
    auto* messageText = UiKit::AddValueLabel(message, "", 46, Palette::TextMuted);

    auto* prompt = panel->AddComponent<UITemplate::GooglePlayMessage>();
    prompt->_multiLanguageText = dynamic_cast<MultiLanguage::MultiLanguageText*>(messageText);
    auto* connect = UiKit::AddButton(card, "Connect", {0.5f, 0.0f}, {640, 150}, {0, 330},
                                     {.Color = Palette::Mint, .Icon = "icon_check", .TextId = "Sign in"});
    connect->OnClick.Subscribe(prompt, &UITemplate::GooglePlayMessage::ConnectToGooglePlay);
    connect->GetSceneObject().AddComponent<engine::FirstFocus>();
    auto* decline = UiKit::AddButton(card, "Decline", {0.5f, 0.0f}, {640, 150}, {0, 150},
                                     {.Color = Palette::PanelLight, .Icon = "icon_close", .TextId = "No thanks"});
    decline->OnClick.Subscribe(prompt, &UITemplate::GooglePlayMessage::Decline);
    decline->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_toLastState = true;
}
