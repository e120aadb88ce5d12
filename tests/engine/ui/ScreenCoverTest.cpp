/*
 * Checks that a ScreenCover reaches over the whole screen although its parent is confined to a
 * letterboxed canvas. Each case sets the cover's overscan and aspect, resizes the canvas, runs one
 * frame and compares the covered size and centre in pixels.
 */
#include "engine/ui/ScreenCover.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {

Vector2 CoveredSize(ScreenCover& cover) {
    const std::optional<Rect> rect = EventSystem::ScreenRect(cover.GetSceneObject());
    // A cover without a screen rectangle counts as size zero, which fails the comparison.
    return rect ? rect->Size() : Vector2::Zero;
}

} // namespace

TEST(ScreenCoverTest, CoversTheSideBarsAndTheOverscanAndFollowsAResize) {
    // Overscan is added on both sides: 1536 * (1 + 2 * 0.1) = 1843.2. Aspect is width over height,
    // with 0 for none. At 0.5625 a 1536 wide screen needs 1536 / 0.5625 = 2730.667 of height, and
    // a 2340 high one needs 2340 * 0.5625 = 1316.25 of width.
    const struct {
        Vector2 Screen;
        float Overscan;
        float Aspect;
        Vector2 Covered; // pixels
    } cases[] = {
        {{1080, 1920}, 0.0f, 0.0f, {1080, 1920}},
        {{1536, 2048}, 0.0f, 0.0f, {1536, 2048}},
        {{1536, 2048}, 0.1f, 0.0f, {1843.2f, 2457.6f}},
        // A picture keeps its aspect: the wider screen crops its top and bottom.
        {{1536, 2048}, 0.0f, 0.5625f, {1536, 2730.667f}},
        {{1080, 2340}, 0.0f, 0.5625f, {1316.25f, 2340}},
    };
    for (const auto& c : cases) {
        UiScene ui;
        ui.Canvas->SetScaleMode(Canvas::ScaleMode::Letterbox);
        auto* panel = ui.Scene.CreateObject("Panel", ui.Root);
        panel->GetTransform().Stretch();
        auto* cover = ui.Scene.CreateObject("Cover", panel)->AddComponent<ScreenCover>();
        cover->SetOverscan(c.Overscan);
        cover->SetAspect(c.Aspect);
        // Built for another screen: the next frame catches up.
        ui.Canvas->ApplyScreenSize(static_cast<int>(c.Screen.X), static_cast<int>(c.Screen.Y));
        ui.Scene.Tick(UiScene::FrameSeconds);
        SCOPED_TRACE(testing::Message() << c.Screen << " overscan " << c.Overscan << " aspect " << c.Aspect);
        EXPECT_TRUE(Vector2::Approximately(CoveredSize(*cover), c.Covered, 0.1f)) << CoveredSize(*cover);
        const Rect rect = *EventSystem::ScreenRect(cover->GetSceneObject());
        // A cover of the right size could still be shifted and leave one side bare.
        EXPECT_TRUE(Vector2::Approximately(rect.Center(), c.Screen / 2.0f, 0.1f)) << rect.Center();
    }
}
