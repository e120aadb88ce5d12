/*
 * Builds the focus ring on a separate canvas: a FocusNavigator on the ring object and, below it, a
 * frame made of four thin bars. The bars are anchored to the frame's edges, so they follow
 * whatever size and place the frame is given. The frame starts hidden, while the ring object with
 * the navigator stays active.
 */
#include "app/scene/FocusRing.h"

#include "app/scene/UiKit.h"
#include "engine/core/Device.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"

void BuildFocusRing(engine::Scene& scene) {
    engine::SceneObject* canvas = scene.CreateObject("FocusCanvas");
    auto* canvasComponent = canvas->AddComponent<engine::Canvas>();
    canvasComponent->SetScaleMode(engine::Canvas::ScaleMode::Letterbox);
    canvasComponent->ApplyScreenSize(engine::Device::ScreenWidth(), engine::Device::ScreenHeight());
    engine::SceneObject* ring = scene.CreateObject("FocusRing", canvas);
    auto* navigator = ring->AddComponent<engine::FocusNavigator>();
    navigator->Frame = UiKit::Fill(ring, "Frame");
    // Star yellow reads on every panel colour and on all three cell looks.
    const engine::Color colour = engine::Color::FromBytes(0xFF, 0xD8, 0x4D);
    constexpr float Thickness = 8.0f;
    struct Edge {
        const char* Name;
        engine::Vector2 AnchorMin, AnchorMax, Size;
    };
    // On a bar's long axis the anchors span the frame and the size is 0, so it stretches; on the
    // other axis the anchors meet and the size is the thickness.
    const Edge edges[] = {{"Left", {0, 0}, {0, 1}, {Thickness, 0}},
                          {"Right", {1, 0}, {1, 1}, {Thickness, 0}},
                          {"Bottom", {0, 0}, {1, 0}, {0, Thickness}},
                          {"Top", {0, 1}, {1, 1}, {0, Thickness}}};
    for (const Edge& edge : edges) {
        engine::SceneObject* bar = scene.CreateObject(edge.Name, navigator->Frame);
        auto& transform = bar->GetTransform();
        transform.SetAnchors(edge.AnchorMin, edge.AnchorMax);
        // Using the lower anchor as pivot keeps the bars inside the frame: Right has pivot X 1 and
        // grows 8 to the left, Left has 0 and grows 8 to the right.
        transform.SetPivot({edge.AnchorMin.X, edge.AnchorMin.Y});
        transform.SetSizeDelta(edge.Size);
        UiKit::AddImage(bar, "", colour)->SetRaycastTarget(false);
    }
    navigator->Frame->SetActive(false);
}
