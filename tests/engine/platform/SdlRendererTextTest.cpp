#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/SdlFontProvider.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/platform/OffscreenScene.h"

using namespace engine;
using engine::platform::GlyphAtlas;

namespace {
constexpr int Width = 480, Height = 80;
// Has to equal what the scene shows where nothing is drawn, since any other colour counts as ink.
const SDL_Color Backdrop{0x1B, 0x1C, 0x4A, 255};

// Window pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int X0, Y0, X1, Y1;
    bool Contains(int x, int y) const { return x >= X0 && x < X1 && y >= Y0 && y < Y1; }
};
} // namespace

TEST(SdlRendererTextTest, LatinCyrillicJapaneseAndKoreanDrawTheirGlyphsWhereTheLayoutPutsThem) {
    OffscreenScene scene(Width, Height, {Width, Height});
    platform::SdlFontProvider fonts;
    FontProvider::SetCurrent(&fonts);
    SceneObject* label = scene.Scene.CreateObject("Label", scene.Root);
    label->GetTransform().Stretch();
    auto* text = label->AddComponent<Text>();
    const std::string requested = "DejaVu Sans";
    const std::string line = "Hello Привет 日本語 한국어";
    text->SetText(line);
    text->SetFont(requested);
    text->SetFontSize(32);
    text->SetColor(Color::White);
    scene.Render();

    // Each drawn character's quad, in window pixels.
    Mesh mesh;
    text->PopulateMesh(mesh);
    const std::u32string codePoints = Utf8::Decode(line);
    // Spaces have quads too, so character i owns vertices 4i to 4i + 3. The loop relies on this:
    // it skips a space with continue, and the index stays in step with the mesh.
    ASSERT_EQ(mesh.Vertices.size(), codePoints.size() * 4);
    const Matrix4x4 toWorld = label->GetTransform().LocalToWorld();
    std::vector<PixelBox> boxes;
    for (size_t i = 0; i < codePoints.size(); ++i) {
        if (codePoints[i] == U' ') continue;
        SCOPED_TRACE(testing::Message() << "character " << i);
        // A face that has the glyph draws it: no missing-glyph box.
        const std::string& family = fonts.FamilyFor(requested, FontStyle::Normal, codePoints[i]);
        EXPECT_TRUE(fonts.HasGlyph(family, FontStyle::Normal, codePoints[i])) << family;
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
        for (size_t v = 4 * i; v < 4 * i + 4; ++v) {
            const Vector3 world = toWorld.MultiplyPoint3x4(mesh.Vertices[v].Position);
            minX = std::min(minX, world.X), maxX = std::max(maxX, world.X);
            // World Y grows upwards and window rows grow downwards, so Y is flipped: with Height
            // 80, a vertex at world Y 70 is on row 10.
            minY = std::min(minY, Height - world.Y), maxY = std::max(maxY, Height - world.Y);
        }
        // Rounded outwards, so a pixel the quad covers in part is inside: 10.3 to 18.6 becomes 10
        // up to but not including 19.
        const PixelBox box{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                           static_cast<int>(std::ceil(maxX)), static_cast<int>(std::ceil(maxY))};
        boxes.push_back(box);
        int ink = 0;
        for (int y = std::max(box.Y0, 0); y < std::min(box.Y1, Height); ++y) {
            for (int x = std::max(box.X0, 0); x < std::min(box.X1, Width); ++x) ink += !(scene.Pixel(x, y) == Backdrop);
        }
        EXPECT_GT(ink, 10);
    }
    int stray = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Each box is widened by one pixel on all sides, so ink that touches a quad's edge is
            // not counted as stray.
            const bool inGlyph = std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) {
                return PixelBox{b.X0 - 1, b.Y0 - 1, b.X1 + 1, b.Y1 + 1}.Contains(x, y);
            });
            stray += !inGlyph && !(scene.Pixel(x, y) == Backdrop);
        }
    }
    EXPECT_EQ(stray, 0) << "ink outside every glyph's quad";
    FontProvider::SetCurrent(nullptr);
}

// The glyph page's texture holds only the rows its shelves use; text drawn from it, copied upright
// and mapped onto turned triangles, looks as it does once the texture is the page's full height.
TEST(SdlRendererTextTest, TextOnAShortGlyphTextureLooksAsOnAFullHeightOne) {
    platform::GlyphAtlas& atlas = platform::GlyphAtlas::Instance();
    atlas.Clear();
    {
        OffscreenScene scene(Width, Height, {Width, Height});
        platform::SdlFontProvider fonts;
        FontProvider::SetCurrent(&fonts);
        for (const float turn : {0.0f, 12.0f}) {
            SceneObject* label = scene.Scene.CreateObject("Label", scene.Root);
            label->GetTransform().Stretch();
            label->GetTransform().SetLocalEulerAngles({0, 0, turn});
            auto* text = label->AddComponent<Text>();
            text->SetText("Hello Привет");
            text->SetFont("DejaVu Sans");
            text->SetFontSize(24);
            text->SetColor(Color::White);
        }
        scene.Render();
        const SDL_Rect used = atlas.RowsChangedSince(0, 0);
        ASSERT_LE(used.y + used.h, GlyphAtlas::PageSize / 8) << "the text should need a short texture";
        const auto* bytes = static_cast<const Uint8*>(scene.Pixels->pixels);
        // A copy, since the second Render may replace or overwrite the surface that bytes points
        // into.
        const std::vector<Uint8> shortPage(bytes, bytes + scene.Pixels->pitch * scene.Pixels->h);

        // A glyph tall enough to take the page's texture to the page's full height.
        const int tallRows = GlyphAtlas::PageSize - GlyphAtlas::PageSize / 8 - 4;
        // With a PageSize of 1024, for instance, the text keeps to 128 rows and this glyph takes
        // 1024 - 128 - 4 = 892, which together come to 1020 and still fit one page.
        const platform::SurfaceHandle tall{SDL_CreateRGBSurfaceWithFormat(0, 4, tallRows, 32, SDL_PIXELFORMAT_RGBA32)};
        ASSERT_TRUE(atlas.Add(*tall, {0, 0, 4, tallRows}));
        // On a second page the tall glyph would leave the first page's texture short, and the two
        // pictures would match without proving a thing.
        ASSERT_EQ(atlas.PageCount(), 1);
        scene.Render();
        bytes = static_cast<const Uint8*>(scene.Pixels->pixels);
        EXPECT_EQ(shortPage, std::vector<Uint8>(bytes, bytes + scene.Pixels->pitch * scene.Pixels->h));
        FontProvider::SetCurrent(nullptr);
    }
    atlas.Clear();
}

// A label faded as a whole beside a bright one from the same glyph page is copied, once it holds
// still, from a texture of its own (so the page keeps one way of blitting through the frame): it
// looks exactly as when both were copied from the page.
TEST(SdlRendererTextTest, AFadedLabelBesideABrightOneLooksTheSameWhenItIsComposed) {
    OffscreenScene scene(Width, Height, {Width, Height});
    platform::SdlFontProvider fonts;
    FontProvider::SetCurrent(&fonts);
    const std::pair<Color, float> labels[] = {{Color{1.0f, 0.76f, 0.2f, 1.0f}, 0.0f}, {Color{0.96f, 0.96f, 1.0f, 0.4f}, 240.0f}};
    for (const auto& [colour, left] : labels) {
        SceneObject* label = scene.Scene.CreateObject("Label", scene.Root);
        label->GetTransform().Place(Vector2::Zero, {240, Height}, {left + 120, Height / 2.0f});
        auto* text = label->AddComponent<Text>();
        text->SetText("Skip 12");
        text->SetFont("DejaVu Sans");
        text->SetFontSize(28);
        text->SetColor(colour);
    }
    std::vector<Uint8> first;
    for (int frame = 0; frame < 5; ++frame) {
        scene.Render();
        const auto* bytes = static_cast<const Uint8*>(scene.Pixels->pixels);
        const std::vector<Uint8> shown(bytes, bytes + scene.Pixels->pitch * scene.Pixels->h);
        if (frame == 0) first = shown;
        else EXPECT_EQ(shown, first) << "frame " << frame;
    }
    FontProvider::SetCurrent(nullptr);
}
