/*
 * Checks how a Canvas turns a screen size in pixels into a scale factor, a rectangle in canvas
 * units and a projection. The table-driven tests build a new scene per case, set the mode first
 * and then call ApplyScreenSize, which updates the factor and the Transform together. Mapping the
 * rectangle's corners through that Transform must give screen pixels again. The expected numbers
 * rest on a default reference resolution of 1080 x 1920, which no test sets itself.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

TEST(CanvasTest, ScalerFitsTheReferenceResolutionToTheScreen) {
    using Mode = Canvas::ScaleMode;
    // Match 0 takes the width ratio and 1 the height ratio; between them the blend is geometric.
    // On 1080 x 2400 the ratios are 1 and 1.25, so 0.5 gives the square root of 1.25, 1.118034,
    // and not the mean 1.125. Shrink takes the smaller ratio: 1920 x 1080 gives 1080 / 1920 =
    // 0.5625.
    const struct {
        Vector2 Screen;
        Mode ScaleMode;
        float Match;
        float Expected;
    } cases[] = {
        {{540, 960}, Mode::MatchWidthOrHeight, 0.0f, 0.5f},  {{540, 960}, Mode::MatchWidthOrHeight, 1.0f, 0.5f},
        {{540, 960}, Mode::Shrink, 0.0f, 0.5f},              {{1080, 2400}, Mode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 2400}, Mode::MatchWidthOrHeight, 1.0f, 1.25f}, {{1080, 2400}, Mode::MatchWidthOrHeight, 0.5f, 1.118034f},
        {{1080, 2400}, Mode::Shrink, 0.0f, 1.0f},            {{1920, 1080}, Mode::Shrink, 0.0f, 0.5625f},
    };
    for (const auto& c : cases) {
        Scene scene;
        auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
        canvas->SetScaleMode(c.ScaleMode);
        canvas->SetMatchWidthOrHeight(c.Match);
        canvas->ApplyScreenSize(static_cast<int>(c.Screen.X), static_cast<int>(c.Screen.Y));
        SCOPED_TRACE(testing::Message() << c.Screen << " mode " << static_cast<int>(c.ScaleMode) << " match " << c.Match);
        EXPECT_NEAR(canvas->ScaleFactor(), c.Expected, 1e-5f);
        // The canvas rectangle, scaled, is exactly the screen with its bottom-left at the origin.
        const Transform& t = canvas->GetTransform();
        const Rect rect = t.GetRect();
        // Fewer pixels per unit mean more units: 1920 x 1080 at 0.5625 is about 3413.33 x 1920
        // units.
        EXPECT_TRUE(Vector2::Approximately(rect.Size(), c.Screen / c.Expected, 1e-2f)) << rect.Size();
        EXPECT_TRUE(Vector3::Approximately(t.LocalToWorld().MultiplyPoint3x4({rect.XMin(), rect.YMin(), 0}), Vector3::Zero, 1e-3f));
        EXPECT_TRUE(Vector3::Approximately(t.LocalToWorld().MultiplyPoint3x4({rect.XMax(), rect.YMax(), 0}),
                                           {c.Screen.X, c.Screen.Y, 0}, 1e-2f));
    }
}

TEST(CanvasTest, LetterboxKeepsTheReferenceWidthCentredAndTakesTheWholeHeight) {
    // The scale is the smaller of the two ratios. For 1536 x 2048 that is 2048 / 1920, which makes
    // the 1080 units 1152 pixels wide and leaves (1536 - 1152) / 2 = 192 on each side. A screen
    // taller than the reference, such as 1080 x 2340, has no bars; the canvas grows in height
    // instead.
    const struct {
        Vector2 Screen;
        float Scale;
        float SideBar; // pixels on each side
        Vector2 Units; // the whole screen in canvas units
    } cases[] = {
        {{1080, 1920}, 1.0f, 0.0f, {1080, 1920}},
        {{1080, 2340}, 1.0f, 0.0f, {1080, 2340}},
        {{1536, 2048}, 2048.0f / 1920.0f, 192.0f, {1440, 1920}},
        {{1000, 1000}, 1000.0f / 1920.0f, 218.75f, {1920, 1920}},
    };
    for (const auto& c : cases) {
        Scene scene;
        auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
        canvas->SetScaleMode(Canvas::ScaleMode::Letterbox);
        canvas->ApplyScreenSize(static_cast<int>(c.Screen.X), static_cast<int>(c.Screen.Y));
        SCOPED_TRACE(testing::Message() << c.Screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.Scale, 1e-5f);
        EXPECT_TRUE(Vector2::Approximately(canvas->ScreenSizeInUnits(), c.Units, 1e-2f)) << canvas->ScreenSizeInUnits();
        const Transform& t = canvas->GetTransform();
        const Rect rect = t.GetRect();
        // The rectangle leaves the side bars out, while ScreenSizeInUnits counts them in.
        EXPECT_TRUE(Vector2::Approximately(rect.Size(), {1080, c.Screen.Y / c.Scale}, 1e-2f)) << rect.Size();
        EXPECT_TRUE(Vector3::Approximately(t.LocalToWorld().MultiplyPoint3x4({rect.XMin(), rect.YMin(), 0}),
                                           {c.SideBar, 0, 0}, 1e-2f));
        EXPECT_TRUE(Vector3::Approximately(t.LocalToWorld().MultiplyPoint3x4({rect.XMax(), rect.YMax(), 0}),
                                           {c.Screen.X - c.SideBar, c.Screen.Y, 0}, 1e-2f));
    }
}

TEST(CanvasTest, BadScreenSizeKeepsThePreviousOne) {
    Scene scene;
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->ApplyScreenSize(540, 960);
    // One zero side rejects the whole call: size and scale both stay those of 540 x 960.
    canvas->ApplyScreenSize(0, 960);
    EXPECT_EQ(canvas->ScreenSize(), Vector2(540, 960));
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
}

TEST(CanvasTest, PerspectiveDrawsDeeperPointsTowardsTheCentreAndTheRayUndoesIt) {
    Scene scene;
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->ApplyScreenSize(1000, 2000);
    EXPECT_FLOAT_EQ(canvas->EyeDistance(), 2000.0f);
    const Projection perspective = canvas->GetProjection();
    // Depth 0 is the screen plane, where perspective moves nothing.
    EXPECT_EQ(perspective.WorldToScreen({100, 200, 0}), Vector2(100, 200));
    // At one eye distance behind the screen, halfway to the centre (500, 1000).
    EXPECT_TRUE(Vector2::Approximately(perspective.WorldToScreen({100, 200, 2000}), {300, 600}, 1e-3f));

    // An eye distance of zero means no perspective, so even depth 4000 leaves the point in place.
    canvas->SetEyeDistance(0.0f);
    const Projection flat = canvas->GetProjection();
    EXPECT_TRUE(flat.IsOrthographic());
    EXPECT_EQ(flat.WorldToScreen({100, 200, 4000}), Vector2(100, 200));

    for (const Projection& projection : {perspective, flat}) {
        const Ray ray = projection.ScreenRay({250, 1500});
        // Whatever the distance along the ray, its points must project back to the pixel it was
        // cast through; one distance alone would not show a wrong direction.
        for (float t : {0.5f, 1.0f, 3.0f}) {
            EXPECT_TRUE(Vector2::Approximately(projection.WorldToScreen(ray.PointAt(t)), {250, 1500}, 1e-2f)) << t;
        }
    }
}

TEST(CanvasTest, AModeChangedOnAScaledCanvasShowsInItsNextUpdate) {
    Scene scene;
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    // Matching the height gives 2400 / 1920 = 1.25 where Shrink gives 1, so this screen tells the
    // two modes apart.
    canvas->SetMatchWidthOrHeight(1.0f);
    canvas->ApplyScreenSize(1080, 2400);
    ASSERT_FLOAT_EQ(canvas->GetTransform().LocalScale().X, 1.25f);
    canvas->SetScaleMode(Canvas::ScaleMode::Shrink);
    // The new mode only waits here. Factor and Transform keep agreeing on the old 1.25 until the
    // Tick changes both.
    EXPECT_TRUE(canvas->ScaleModePending());
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.25f);
    EXPECT_FLOAT_EQ(canvas->GetTransform().LocalScale().X, 1.25f);
    scene.Tick(1.0f / 60.0f);
    EXPECT_FALSE(canvas->ScaleModePending());
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.0f);
    EXPECT_FLOAT_EQ(canvas->GetTransform().LocalScale().X, 1.0f);
}
