#include "app/scene/FocusRing.h"

#include "app/scene/UiKit.h"
#include "engine/core/Device.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "screens/FocusRingShape.h"

void BuildFocusRing(engine::Scene& scene) {
    engine::SceneObject* canvas = scene.CreateObject("FocusCanvas");
    auto* canvasComponent = canvas->AddComponent<engine::Canvas>();
    canvasComponent->SetScaleMode(engine::Canvas::ScaleMode::Letterbox);
    canvasComponent->ApplyScreenSize(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
    engine::SceneObject* ring = scene.CreateObject("FocusRing", canvas);
    auto* navigator = ring->AddComponent<engine::FocusNavigator>();
    navigator->Frame = UiKit::Fill(ring, "Frame");
    // The ring's band ends at the control's edge.
    navigator->Margin = 14.0f;
    // Star yellow between dark edges reads on every panel colour, on the white cells of high
    // contrast and on the background picture.
    auto* rounded = UiKit::Fill(navigator->Frame, "Rounded");
    UiKit::AddImage(rounded, "focus_ring", engine::Color::White, 48)->SetRaycastTarget(false);
    auto* round = UiKit::Fill(navigator->Frame, "Round");
    UiKit::AddImage(round, "focus_ring_round", engine::Color::White)->SetRaycastTarget(false);
    round->SetActive(false);
    auto* shape = ring->AddComponent<UITemplate::FocusRingShape>();
    shape->_navigator = navigator;
    shape->_round = round;
    shape->_rounded = rounded;
    navigator->Frame->SetActive(false);
}
