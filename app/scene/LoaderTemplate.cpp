#include "app/scene/Palette.h"
#include "app/scene/Panels.h"
#include "app/scene/UiKit.h"
#include "effects/RocketGhostController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace {

constexpr float SpinTurns = 40.0f;
constexpr float SecondsPerTurn = 0.9f;

// The waiting loader: the mascot in a small badge with a turning arc, in the middle of whatever
// it is created under. It only draws: the block on screen changes is its controller's.
engine::SceneObject* BuildLoader(engine::SceneObject* parent) {
    engine::SceneObject* loader = UiKit::Place(parent, "Loader", {0.5f, 0.5f}, {300, 300});
    // Lighter than a card, so that it stands out on a card as on the background.
    UiKit::AddImage(loader, "panel", Palette::PanelLight, 60)->SetRaycastTarget(false);
    auto* track = UiKit::Place(loader, "Track", {0.5f, 0.5f}, {240, 240});
    UiKit::AddImage(track, "circle_ring", Palette::Panel)->SetRaycastTarget(false);
    auto* arc = UiKit::Place(loader, "Arc", {0.5f, 0.5f}, {240, 240});
    UiKit::AddImage(arc, "loader_arc", Palette::Coin)->SetRaycastTarget(false);
    auto* ghost = UiKit::Place(loader, "Ghost", {0.5f, 0.5f}, {150, 150});
    UiKit::AddImage(ghost, "ghost", engine::Color::White)->SetRaycastTarget(false);
    // Real time, so it keeps turning while the game is paused; clockwise.
    engine::Tweens::RotateZTo(*arc, -360.0f * SpinTurns, SecondsPerTurn * SpinTurns,
                              {.Easing = engine::Ease::Linear, .UnscaledTime = true});
    loader->AddComponent<UITemplate::RocketGhostController>();
    return loader;
}

} // namespace

void RegisterLoaderTemplate() { engine::Templates::Register("Prefabs/Loader", BuildLoader); }
