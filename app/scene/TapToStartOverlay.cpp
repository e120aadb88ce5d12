#include "app/scene/TapToStartOverlay.h"

#include "app/scene/Palette.h"
#include "app/scene/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FirstFocus.h"
#include "engine/ui/ScreenCover.h"
#include "puzzle/PopupFullScreen.h"

engine::SceneObject* BuildTapToStartOverlay(engine::SceneObject* gamePanel) {
    engine::SceneObject* root = UiKit::Fill(gamePanel, "TapToStart");
    // Grows in from a little smaller than the screen, which its overscan still covers.
    root->GetTransform().SetLocalScale({0.9f, 0.9f, 1.0f});
    root->AddComponent<engine::ScreenCover>()->SetOverscan(0.06f);
    UiKit::AddImage(root, "", Palette::Shade);
    auto* popup = root->AddComponent<PopupFullScreen>();
    root->AddComponent<engine::Button>()->OnClick.Subscribe(popup, &PopupFullScreen::StartGame);
    // Space, Return and a gamepad's A press the cover itself, not a control hidden under it.
    root->AddComponent<engine::FirstFocus>();
    auto* hand = UiKit::Place(root, "Icon", {0.5f, 0.5f}, {220, 220}, {0, 150});
    UiKit::AddImage(hand, "icon_play", Palette::Mint)->SetRaycastTarget(false);
    // Room for a long translation's second line at full size.
    auto* label = UiKit::Place(root, "Label", {0.5f, 0.5f}, {900, 250}, {0, -110});
    UiKit::AddLabel(label, "Tap to start", 96, Palette::Text, true);
    return root;
}
