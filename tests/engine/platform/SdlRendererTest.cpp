#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/platform/OffscreenScene.h"

using namespace engine;

namespace {
const Color Green = Color::FromBytes(0x9A, 0xF7, 0xC2);
const Color Red = Color::FromBytes(0xAD, 0x20, 0x46);
const SDL_Color GreenPixel{0x9A, 0xF7, 0xC2, 255};
const SDL_Color RedPixel{0xAD, 0x20, 0x46, 255};
const SDL_Color Backdrop{0x1B, 0x1C, 0x4A, 255};

bool Near(SDL_Color a, SDL_Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels of the colour in [x0, x1) x [y0, y1), window coordinates.
int CountPixels(const OffscreenScene& scene, SDL_Color color, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) count += scene.Pixel(x, y) == color;
    }
    return count;
}
} // namespace

TEST(SdlRendererTest, ImageIsDrawnWhereItsRectIs) {
    OffscreenScene scene;
    // Centre (50, 150) from the bottom-left: window pixels 30..69 across and down.
    scene.AddImage("Lit", nullptr, {50, 150}, {40, 40}, Green);
    scene.Render();
    for (const auto& [x, y] : {std::pair{30, 30}, {69, 30}, {30, 69}, {69, 69}, {50, 50}})
        EXPECT_EQ(scene.Pixel(x, y), GreenPixel) << x << ", " << y;
    for (const auto& [x, y] : {std::pair{29, 50}, {70, 50}, {50, 29}, {50, 70}, {150, 150}})
        EXPECT_EQ(scene.Pixel(x, y), Backdrop) << x << ", " << y;
}

TEST(SdlRendererTest, TurnedGridShowsCellZeroWhereTheRotationTakesIt) {
    // A 3 x 3 grid of 30-pixel cells centred on the window; cell 0 starts top-left.
    constexpr int Left = 70, Right = 130, Top = 70, Bottom = 130;
    const struct {
        Vector3 Euler;
        int X, Y;
    } cases[] = {
        {{0, 0, 0}, Left, Top},
        {{0, 0, 90}, Left, Bottom}, // counter-clockwise with y up
        {{0, 0, -90}, Right, Top},
        {{0, 180, 0}, Right, Top}, // seen from behind: mirrored left to right
        {{180, 0, 0}, Left, Bottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler " << c.Euler.X << ", " << c.Euler.Y << ", " << c.Euler.Z);
        OffscreenScene scene;
        SceneObject* gridObject = scene.Scene.CreateObject("Grid", scene.Root);
        gridObject->GetTransform().Place(Vector2::Zero, {90, 90}, {100, 100});
        auto* grid = gridObject->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({30, 30});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        for (int i = 0; i < 9; ++i) scene.AddImage("Cell" + std::to_string(i), gridObject, {}, {10, 10}, i == 0 ? Green : Red);
        gridObject->GetTransform().SetLocalEulerAngles(c.Euler);
        scene.Render();
        for (const int x : {Left, Right}) {
            for (const int y : {Top, Bottom}) {
                const bool cellZero = x == c.X && y == c.Y;
                EXPECT_EQ(scene.Pixel(x, y), cellZero ? GreenPixel : RedPixel) << x << ", " << y;
            }
        }
    }
}

TEST(SdlRendererTest, RadialFillOfAQuarterCoversOneQuadrant) {
    // A 100-pixel square centred on the window, filled from twelve o'clock.
    const struct {
        bool Clockwise;
        int QuadrantX, QuadrantY; // top-left corner of the covered quadrant
    } cases[] = {{true, 100, 50}, {false, 50, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Clockwise ? "clockwise" : "counter-clockwise");
        OffscreenScene scene;
        Image* image = scene.AddImage("Circle", nullptr, {100, 100}, {100, 100}, Green);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(Image::FillMethod::Radial360);
        image->SetFillOrigin(Image::FillOrigin::Top);
        image->SetFillClockwise(c.Clockwise);
        image->SetFillAmount(0.25f);
        scene.Render();
        for (const int x : {50, 100}) {
            for (const int y : {50, 100}) {
                const int count = CountPixels(scene, GreenPixel, x, y, x + 50, y + 50);
                // Edge rows may go either way.
                if (x == c.QuadrantX && y == c.QuadrantY) EXPECT_GE(count, 2500 - 100) << x << ", " << y;
                else EXPECT_LE(count, 50) << x << ", " << y;
            }
        }
    }
}

TEST(SdlRendererTest, CanvasGroupAlphaAndSelectableTintMultiplyTheColour) {
    const struct {
        float GroupAlpha;
        bool Interactable;
        SDL_Color Expected;
    } cases[] = {
        {1.0f, true, {255, 255, 255, 255}},
        // Half of white over the backdrop.
        {0.5f, true, {141, 141, 164, 255}},
        // Disabled tint: 0.78 grey at half alpha.
        {1.0f, false, {113, 113, 136, 255}},
    };
    for (const auto& c : cases) {
        OffscreenScene scene;
        SceneObject* panel = scene.Scene.CreateObject("Panel", scene.Root);
        panel->GetTransform().Stretch();
        panel->AddComponent<CanvasGroup>()->SetAlpha(c.GroupAlpha);
        Image* button = scene.AddImage("Button", panel, {100, 100}, {50, 50}, Color::White);
        button->GetSceneObject().AddComponent<Selectable>()->SetInteractable(c.Interactable);
        scene.Render();
        EXPECT_TRUE(Near(scene.Pixel(100, 100), c.Expected, 2)) << scene.Pixel(100, 100) << " for alpha " << c.GroupAlpha;
    }
}

TEST(SdlRendererTest, ChildrenDrawOverParentsAndLaterSiblingsOverEarlierOnes) {
    OffscreenScene scene;
    Image* parent = scene.AddImage("Parent", nullptr, {100, 100}, {100, 100}, Red);
    scene.AddImage("Child", &parent->GetSceneObject(), {50, 50}, {40, 40}, Green);
    Image* hidden = scene.AddImage("Hidden", &parent->GetSceneObject(), {50, 50}, {40, 40}, Color::White);
    hidden->GetSceneObject().SetActive(false);
    scene.AddImage("Cover", nullptr, {150, 100}, {20, 20}, Green);
    scene.Render();
    EXPECT_EQ(scene.Pixel(100, 100), GreenPixel);
    EXPECT_EQ(scene.Pixel(60, 60), RedPixel);
    EXPECT_EQ(scene.Pixel(145, 100), GreenPixel);
}

TEST(SdlRendererTest, SlicedSpriteKeepsItsRoundedCornersAtAnySize) {
    OffscreenScene scene;
    scene.Renderer->Textures().ProvideSpriteSizes();
    ASSERT_EQ(Sprites::Size("cell"), (Vector2{132, 132})) << "128 pixels and a clear margin of two";
    Image* cell = scene.AddImage("Cell", nullptr, {100, 100}, {160, 60}, Green);
    cell->SetSprite("cell");
    cell->SetType(Image::Type::Sliced);
    cell->SetSliceBorder({32, 32, 32, 32});
    scene.Render();
    // Window rect: x 20..179, y 70..129. The sprite's white face tinted green in the middle,
    // nothing at the rounded corners.
    const SDL_Color middle = scene.Pixel(100, 100);
    EXPECT_GT(middle.g, 200);
    EXPECT_LT(middle.r, middle.g);
    for (const auto& [x, y] : {std::pair{21, 71}, {178, 71}, {21, 128}, {178, 128}})
        EXPECT_EQ(scene.Pixel(x, y), Backdrop) << x << ", " << y;
}

TEST(SdlRendererTest, TumbledImageIsDrawnWhereTheHitTestsSeeIt) {
    for (const Vector3 euler : {Vector3{50, 0, 0}, Vector3{0, -60, 0}, Vector3{30, 40, 0}}) {
        SCOPED_TRACE(testing::Message() << "Euler " << euler.X << ", " << euler.Y);
        OffscreenScene scene;
        Image* image = scene.AddImage("Board", nullptr, {100, 100}, {120, 120}, Green);
        image->GetTransform().SetLocalEulerAngles(euler);
        scene.Render();
        const auto expected = EventSystem::ScreenRect(image->GetSceneObject());
        ASSERT_TRUE(expected);
        int minX = OffscreenScene::Size, minY = OffscreenScene::Size, maxX = -1, maxY = -1;
        for (int y = 0; y < OffscreenScene::Size; ++y) {
            for (int x = 0; x < OffscreenScene::Size; ++x) {
                if (!(scene.Pixel(x, y) == GreenPixel)) continue;
                minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
            }
        }
        EXPECT_NEAR(minX, expected->XMin(), 1.0f);
        EXPECT_NEAR(maxX + 1, expected->XMax(), 1.0f);
        EXPECT_NEAR(minY, expected->YMin(), 1.0f);
        EXPECT_NEAR(maxY + 1, expected->YMax(), 1.0f);
        // And a point drawn inside is hit there (the pointer's y runs up).
        const Vector2 centre = expected->Center();
        EXPECT_EQ(EventSystem::Raycast(scene.Scene, {centre.X, OffscreenScene::Size - centre.Y}), &image->GetSceneObject());
    }
}

TEST(SdlRendererTest, TumbledGridOfSlicedCellsHasNoCracks) {
    // The game's proportions: a 4 x 4 board on the 1080 x 1920 reference, drawn at half size.
    for (const Vector3 euler : {Vector3{0, 55, 10}, Vector3{40, 0, 0}, Vector3{25, -35, 0}}) {
        SCOPED_TRACE(testing::Message() << "Euler " << euler.X << ", " << euler.Y << ", " << euler.Z);
        OffscreenScene scene(540, 960, {1080, 1920});
        scene.Renderer->Textures().ProvideSpriteSizes();
        Image* board = scene.AddImage("Board", nullptr, {540, 960}, {900, 900}, Red);
        auto* grid = board->GetSceneObject().AddComponent<GridLayoutGroup>();
        grid->SetCellSize({200, 200});
        grid->SetSpacing({20, 20});
        grid->SetPadding({10, 10, 10, 10});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(4);
        std::vector<Image*> cells;
        for (int i = 0; i < 16; ++i) {
            Image* cell = scene.AddImage("Cell", &board->GetSceneObject(), {}, {10, 10}, Green);
            cell->SetSprite("cell");
            cell->SetType(Image::Type::Sliced);
            cell->SetSliceBorder({40, 40, 40, 40});
            cells.push_back(cell);
        }
        board->GetTransform().SetLocalEulerAngles(euler);
        scene.Render();
        const Projection projection = scene.Canvas->GetProjection();
        int inside = 0, cracks = 0;
        for (const Image* cell : cells) {
            const Matrix4x4 toWorld = cell->GetTransform().LocalToWorld();
            const auto bounds = EventSystem::ScreenRect(cell->GetSceneObject());
            ASSERT_TRUE(bounds);
            for (int y = static_cast<int>(bounds->YMin()); y < static_cast<int>(bounds->YMax()); ++y) {
                for (int x = static_cast<int>(bounds->XMin()); x < static_cast<int>(bounds->XMax()); ++x) {
                    // Away from the rounded corners and the edges, where the board may show.
                    const auto local = projection.ScreenToLocal(toWorld, {x + 0.5f, 960 - y - 0.5f});
                    if (!local || std::abs(local->X) > 70 || std::abs(local->Y) > 70) continue;
                    ++inside;
                    cracks += scene.Pixel(x, y) == RedPixel;
                }
            }
        }
        EXPECT_GT(inside, 16 * 1000);
        EXPECT_EQ(cracks, 0);
    }
}

namespace {
// Test sprites: "halves", top half red and bottom half green, so its turn shows on the screen;
// "quadrants", four colours with a blue strip two pixels wide along its right and bottom edges, so a
// lost row or column shows; "white", opaque to its edges.
class SdlRendererSpritesTest : public testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() / ("torsigrid-sprites-" + std::to_string(getpid()));
        std::filesystem::create_directories(_folder / "Sprites");
        const auto write = [&](const char* name, const std::string& shapes) {
            std::ofstream(_folder / "Sprites" / (std::string(name) + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)" << shapes
                << "</svg>";
        };
        write("halves", R"(<rect width="64" height="32" fill="#FF0000"/><rect y="32" width="64" height="32" fill="#00FF00"/>)");
        write("quadrants", R"(<rect width="32" height="32" fill="#FF0000"/><rect x="32" width="32" height="32" fill="#00FF00"/>)"
                           R"(<rect y="32" width="32" height="32" fill="#FFFF00"/><rect x="32" y="32" width="32" height="32" fill="#FF00FF"/>)"
                           R"(<rect x="62" width="2" height="64" fill="#0000FF"/><rect y="62" width="64" height="2" fill="#0000FF"/>)");
        write("white", R"(<rect width="64" height="64" fill="#FFFFFF"/>)");
        _savedRoots = Resources::Roots();
        Resources::SetRoots({_folder});
    }
    void TearDown() override {
        Resources::SetRoots(_savedRoots);
        std::filesystem::remove_all(_folder);
    }

private:
    std::filesystem::path _folder;
    std::vector<std::filesystem::path> _savedRoots;
};
} // namespace

TEST_F(SdlRendererSpritesTest, EveryCellOfATurnedGridShowsTheSameTurn) {
    // The game's 5 x 5 board on the 1080 x 1920 reference, turned a quarter clockwise as a whole:
    // each cell's top half must come out on its right, wherever the cell sits on the screen.
    OffscreenScene scene(1080, 1920, {1080, 1920});
    SceneObject* board = scene.Scene.CreateObject("Board", scene.Root);
    board->GetTransform().Place(Vector2::Zero, {900, 900}, {540, 960});
    auto* grid = board->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({170, 170});
    grid->SetSpacing({10, 10});
    grid->SetPadding({5, 5, 5, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(5);
    std::vector<Image*> cells;
    for (int i = 0; i < 25; ++i) {
        cells.push_back(scene.AddImage("Cell" + std::to_string(i), board, {}, {10, 10}, Color::White));
        cells.back()->SetSprite("halves");
    }
    board->GetTransform().SetLocalEulerAngles({0, 0, 270});
    scene.Render();
    const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255};
    for (const Image* cell : cells) {
        const auto bounds = EventSystem::ScreenRect(cell->GetSceneObject());
        ASSERT_TRUE(bounds);
        // Window coordinates, y down; each quarter of the cell, a quarter of its side off the centre.
        const int x = static_cast<int>(bounds->Center().X), y = static_cast<int>(1920 - bounds->Center().Y);
        const int quarter = static_cast<int>(bounds->Width / 4);
        SCOPED_TRACE(testing::Message() << cell->GetSceneObject().Name() << " at " << x << ", " << y);
        for (const int dx : {-quarter, quarter}) {
            for (const int dy : {-quarter, quarter}) EXPECT_EQ(scene.Pixel(x + dx, y + dy), dx > 0 ? red : green) << dx << ", " << dy;
        }
    }
}

TEST_F(SdlRendererSpritesTest, AnUprightSpriteShowsEveryTexelWhereItIs) {
    // Drawn at its own size, window pixels 68..131 across and down.
    OffscreenScene scene;
    scene.AddImage("Quadrants", nullptr, {100, 100}, {64, 64}, Color::White)->SetSprite("quadrants");
    scene.Render();
    const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, yellow{255, 255, 0, 255}, magenta{255, 0, 255, 255},
                    blue{0, 0, 255, 255};
    int wrong = 0;
    for (int y = 66; y < 134; ++y) {
        for (int x = 66; x < 134; ++x) {
            SDL_Color expected = Backdrop;
            if (x >= 68 && x < 132 && y >= 68 && y < 132) {
                const bool right = x >= 100, bottom = y >= 100;
                expected = x >= 130 || y >= 130 ? blue : bottom ? (right ? magenta : yellow) : (right ? green : red);
            }
            if (!(scene.Pixel(x, y) == expected)) ADD_FAILURE() << x << ", " << y << ": " << scene.Pixel(x, y) << ++wrong;
            if (wrong > 5) return;
        }
    }
}

TEST_F(SdlRendererSpritesTest, ASlicedSpriteStretchedToAnOddSizeHasNoSeamsAndComposesToTheSamePixels) {
    OffscreenScene scene;
    Image* panel = scene.AddImage("Panel", nullptr, {100.3f, 100.7f}, {151.4f, 77.8f}, Green);
    panel->SetSprite("white");
    panel->SetType(Image::Type::Sliced);
    panel->SetSliceBorder({16, 16, 16, 16});
    // Drawn piece by piece in the first frame, composed once and copied whole in the second and
    // third: the same pixels every time.
    std::vector<SDL_Color> first;
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        scene.Render();
        // Window rect: x 24.6..176.0, y 60.4..138.2; everything inside it the tint.
        int seams = 0, changed = 0;
        for (int y = 0; y < OffscreenScene::Size; ++y) {
            for (int x = 0; x < OffscreenScene::Size; ++x) {
                const SDL_Color pixel = scene.Pixel(x, y);
                seams += x >= 25 && x < 176 && y >= 61 && y < 138 && !(pixel == GreenPixel);
                if (frame == 0) first.push_back(pixel);
                else changed += !(first[static_cast<size_t>(y * OffscreenScene::Size + x)] == pixel);
            }
        }
        EXPECT_EQ(seams, 0);
        EXPECT_EQ(changed, 0);
    }
}

// A picture easing in by steps held a few frames each (a background scaling in) is served by the
// finer texture it already has; once still it settles on the pixels its exact raster gives, and
// only then are frames skipped.
TEST_F(SdlRendererSpritesTest, ASpriteEasedInByHeldStepsSettlesOnItsExactPixels) {
    OffscreenScene scene;
    Image* picture = scene.AddImage("Quadrants", nullptr, {100, 100}, {128, 128}, Color::White);
    picture->SetSprite("quadrants");
    const auto frame = [&] {
        scene.Scene.Tick(1.0f / 60.0f);
        return scene.Renderer->Draw(scene.Scene, platform::SdlRenderer::Redraw::IfChanged);
    };
    for (int i = 0; i < 5; ++i) frame();
    for (const float side : {112.0f, 116.0f, 120.0f, 124.0f}) {
        picture->GetSceneObject().GetTransform().Place(Vector2::Zero, {side, side}, {100, 100});
        for (int i = 0; i < 5; ++i) frame();
    }
    int drawn = 0;
    while (frame() && drawn < 200) ++drawn;
    ASSERT_LT(drawn, 200) << "a still picture should stop being drawn";
    const auto bytes = [](const SDL_Surface& pixels) {
        const auto* first = static_cast<const Uint8*>(pixels.pixels);
        return std::vector<Uint8>(first, first + pixels.pitch * pixels.h);
    };
    const auto settled = bytes(*platform::ReadRendererPixels(scene.Target->Renderer()));
    OffscreenScene fresh;
    fresh.AddImage("Quadrants", nullptr, {100, 100}, {124, 124}, Color::White)->SetSprite("quadrants");
    fresh.Render();
    EXPECT_EQ(settled, bytes(*fresh.Pixels));
}

TEST(SdlRendererTest, TurnedAndUprightGraphicsKeepTheirOrder) {
    // A turned red square, an upright green one over it and a smaller turned red one on top: the
    // first and last are drawn as triangles, the middle one as a copy, and none may jump the queue.
    OffscreenScene scene;
    scene.AddImage("Under", nullptr, {100, 100}, {120, 120}, Red)->GetTransform().SetLocalEulerAngles({0, 0, 30});
    scene.AddImage("Middle", nullptr, {100, 100}, {80, 80}, Green);
    scene.AddImage("Over", nullptr, {100, 100}, {20, 20}, Red)->GetTransform().SetLocalEulerAngles({0, 0, 30});
    scene.Render();
    EXPECT_EQ(scene.Pixel(100, 100), RedPixel);
    EXPECT_EQ(scene.Pixel(70, 70), GreenPixel);
    EXPECT_EQ(scene.Pixel(100, 45), RedPixel);
}

TEST(SdlRendererTest, WhatAFullScreenCoverHidesShowsAgainOnceItStopsCovering) {
    OffscreenScene scene;
    scene.AddImage("Under", nullptr, {100, 100}, {40, 40}, Red);
    Image* cover = scene.AddImage("Cover", nullptr, {100, 100}, {200, 200}, Green);
    // Drawn whole, then with the square beneath the cover skipped.
    for (int frame = 0; frame < 2; ++frame) {
        scene.Render();
        EXPECT_EQ(scene.Pixel(100, 100), GreenPixel) << "frame " << frame;
    }
    cover->SetColor({Green.R, Green.G, Green.B, 0.5f});
    scene.Render();
    const SDL_Color overRed = scene.Pixel(100, 100), overBackdrop = scene.Pixel(10, 10);
    EXPECT_TRUE(Near(overRed, {(0xAD + 0x9A) / 2, (0x20 + 0xF7) / 2, (0x46 + 0xC2) / 2, 255}, 2)) << overRed;
    EXPECT_TRUE(Near(overBackdrop, {(0x1B + 0x9A) / 2, (0x1C + 0xF7) / 2, (0x4A + 0xC2) / 2, 255}, 2)) << overBackdrop;
}

TEST(SdlRendererTest, ARectMaskClipsItsSubtreeAndNestedMasksIntersect) {
    OffscreenScene scene;
    // A mask 100 wide and 60 high about (100, 100); window pixels 50..149 across, 70..129 down.
    engine::Image* mask = scene.AddImage("Mask", nullptr, {100, 100}, {100, 60}, engine::Color::Clear);
    mask->GetSceneObject().AddComponent<engine::RectMask2D>();
    engine::SceneObject* maskObject = &mask->GetSceneObject();
    scene.AddImage("Wide", maskObject, {50, 30}, {180, 20}, Green);
    scene.AddImage("Outside", maskObject, {50, 110}, {40, 20}, Green);
    // A second mask inside, over the right half: what it holds shows only where both overlap.
    engine::Image* inner = scene.AddImage("Inner", maskObject, {90, 30}, {40, 200}, engine::Color::Clear);
    inner->GetSceneObject().AddComponent<engine::RectMask2D>();
    scene.AddImage("Tall", &inner->GetSceneObject(), {20, 100}, {40, 400}, Green);
    scene.Render();
    for (const auto& [x, y] : {std::pair{50, 100}, {100, 100}, {149, 100}, {140, 70}, {140, 129}})
        EXPECT_EQ(scene.Pixel(x, y), GreenPixel) << x << ", " << y;
    // The wide bar's ends, the element above the mask and the tall bar past the mask's edges.
    for (const auto& [x, y] : {std::pair{30, 100}, {170, 100}, {100, 20}, {155, 100}, {140, 60}, {140, 140}})
        EXPECT_EQ(scene.Pixel(x, y), Backdrop) << x << ", " << y;
}

// What stays the same under something that moves is composed once and copied in the frames after:
// every frame shows what a renderer drawing everything anew shows, and a change beneath shows at once.
TEST(SdlRendererTest, StillLayersUnderAMovingGraphicShowWhatDrawingEverythingShows) {
    OffscreenScene scene;
    scene.AddImage("Background", nullptr, {100, 100}, {200, 200}, Green);
    Image* panel = scene.AddImage("Panel", nullptr, {100, 100}, {120, 80}, {Red.R, Red.G, Red.B, 0.5f});
    Image* moving = scene.AddImage("Moving", nullptr, {20, 20}, {12, 12}, Red);
    const auto target = platform::OffscreenTarget::Create(OffscreenScene::Size, OffscreenScene::Size);
    ASSERT_TRUE(target);
    const auto bytes = [](const SDL_Surface& pixels) {
        const auto* first = static_cast<const Uint8*>(pixels.pixels);
        return std::vector<Uint8>(first, first + pixels.pitch * pixels.h);
    };
    const auto drawnAnew = [&] {
        platform::SdlRenderer fresh(target->Renderer(), target->TargetFormat());
        fresh.Draw(scene.Scene);
        return bytes(*platform::ReadRendererPixels(target->Renderer()));
    };
    for (int frame = 0; frame < 24; ++frame) {
        moving->GetSceneObject().GetTransform().Place(Vector2::Zero, {12, 12}, {20.0f + 6.0f * static_cast<float>(frame), 40});
        scene.Render();
        ASSERT_EQ(bytes(*scene.Pixels), drawnAnew()) << "frame " << frame;
    }
    panel->SetColor(Green);
    scene.Render();
    EXPECT_EQ(scene.Pixel(100, 100), GreenPixel);
    EXPECT_EQ(bytes(*scene.Pixels), drawnAnew());
}
