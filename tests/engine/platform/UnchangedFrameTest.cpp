#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/platform/OffscreenScene.h"

using namespace engine;
using Redraw = engine::platform::SdlRenderer::Redraw;

namespace {
const Color Green = Color::FromBytes(0x9A, 0xF7, 0xC2);
const SDL_Color GreenPixel{0x9A, 0xF7, 0xC2, 255};
const SDL_Color Backdrop{0x1B, 0x1C, 0x4A, 255};

// A green square on a panel, drawn until frames are skipped.
struct StillScene {
    OffscreenScene Offscreen;
    SceneObject* Panel = Offscreen.Scene.CreateObject("Panel", Offscreen.Root);
    CanvasGroup* Group = Panel->AddComponent<CanvasGroup>();
    Image* Square = Offscreen.AddImage("Square", Panel, {100, 100}, {40, 40}, Green);

    StillScene() {
        Panel->GetTransform().Stretch();
        int drawn = 0;
        while (Frame() && drawn < 100) ++drawn;
    }
    bool Frame(Redraw redraw = Redraw::IfChanged) {
        Offscreen.Scene.Tick(1.0f / 60.0f);
        return Offscreen.Renderer->Draw(Offscreen.Scene, redraw);
    }
    SDL_Color Centre() {
        Offscreen.Pixels = platform::ReadRendererPixels(Offscreen.Target->Renderer());
        return Offscreen.Pixel(100, 100);
    }
};
} // namespace

TEST(UnchangedFrameTest, AFrameIsSkippedOnlyWhileNothingDrawnHasChanged) {
    const struct {
        const char* Change;
        std::function<void(StillScene&)> Apply;
        SDL_Color Centre;
    } cases[] = {
        {"the colour", [](StillScene& s) { s.Square->SetColor(Color::Black); }, {0, 0, 0, 255}},
        {"the sprite's fill", [](StillScene& s) {
             s.Square->SetType(Image::Type::Filled);
             s.Square->SetFillMethod(Image::FillMethod::Horizontal);
             s.Square->SetFillAmount(0.4f);
         }, Backdrop},
        {"a move", [](StillScene& s) { s.Square->GetTransform().SetAnchoredPosition({30, 30}); }, Backdrop},
        {"a turn about a far pivot", [](StillScene& s) {
             s.Panel->GetTransform().SetPivot({0, 0});
             s.Panel->GetTransform().SetLocalEulerAngles({0, 0, 20});
         }, Backdrop},
        {"a scale", [](StillScene& s) { s.Square->GetTransform().SetLocalScale({0.1f, 0.1f, 1}); }, GreenPixel},
        {"a group's alpha", [](StillScene& s) { s.Group->SetAlpha(0); }, Backdrop},
        {"an object switched off", [](StillScene& s) { s.Square->GetSceneObject().SetActive(false); }, Backdrop},
        {"a graphic switched off", [](StillScene& s) { s.Square->SetEnabled(false); }, Backdrop},
        {"a graphic added", [](StillScene& s) { s.Offscreen.AddImage("Cover", nullptr, {100, 100}, {10, 10}, Color::Black); },
         {0, 0, 0, 255}},
        {"the screen", [](StillScene& s) { s.Offscreen.Canvas->ApplyScreenSize(400, 400); }, Backdrop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        StillScene scene;
        ASSERT_EQ(scene.Centre(), GreenPixel);
        EXPECT_FALSE(scene.Frame());
        c.Apply(scene);
        EXPECT_TRUE(scene.Frame());
        EXPECT_EQ(scene.Centre(), c.Centre);
    }
}

TEST(UnchangedFrameTest, AStillFrameIsStillDrawnWhenAskedAndAfterTheTargetWasDisturbed) {
    StillScene scene;
    EXPECT_TRUE(scene.Frame(Redraw::Always));
    EXPECT_FALSE(scene.Frame());
    scene.Offscreen.Renderer->Invalidate();
    EXPECT_TRUE(scene.Frame());
    EXPECT_EQ(scene.Centre(), GreenPixel);
}
