#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "localisation/MultiLanguageText.h"
#include "screens/ChangeStateButton.h"
#include "screens/UiManager.h"
#include "services/GooglePlayMessage.h"

void BuildSignInPanel(engine::SceneObject* canvas, UITemplate::UiManager& ui) {
    // Shown over the previous screen, which stays in sight under a shade.
    engine::SceneObject* panel = UiKit::AddPanel(canvas, "GamePlatformPanel", UiKit::Backdrop::Shade);
    ui._gamePlatformPanel = panel;
    auto* card = UiKit::AddCard(panel, {920, 1060});
    auto* icon = UiKit::Place(card, "Icon", {0.5f, 1.0f}, {220, 220}, {0, -170});
    UiKit::AddImage(icon, "icon_leaderboard", Palette::Coin)->SetRaycastTarget(false);
    auto* title = UiKit::Place(card, "Title", {0.5f, 1.0f}, {800, 120}, {0, -350});
    UiKit::AddLabel(title, "Sign in", 80, Palette::Text, true);
    auto* message = UiKit::Place(card, "Message", {0.5f, 0.5f}, {780, 270}, {0, 20});
    auto* messageText = UiKit::AddValueLabel(message, "", 46, Palette::TextMuted);

    auto* prompt = panel->AddComponent<UITemplate::GooglePlayMessage>();
    prompt->_multiLanguageText = dynamic_cast<MultiLanguage::MultiLanguageText*>(messageText);
    auto* connect = UiKit::AddButton(card, "Connect", {0.5f, 0.0f}, {640, 160}, {0, 300},
                                     {.Color = Palette::Mint, .Icon = "icon_check", .TextId = "Sign in"});
    connect->OnClick.Subscribe(prompt, &UITemplate::GooglePlayMessage::ConnectToGooglePlay);
    auto* decline = UiKit::AddButton(card, "Decline", {0.5f, 0.0f}, {640, 160}, {0, 110},
                                     {.Color = Palette::PanelLight, .Icon = "icon_close", .TextId = "No thanks"});
    decline->OnClick.Subscribe(prompt, &UITemplate::GooglePlayMessage::Decline);
    decline->GetSceneObject().AddComponent<UITemplate::ChangeStateButton>()->_toLastState = true;
}
