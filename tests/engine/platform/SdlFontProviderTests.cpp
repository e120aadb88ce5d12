/*
 * Checks font lookup, glyph rendering and text layout against the fonts installed on the machine,
 * so DejaVu Sans and the Noto Sans CJK families must be there. A family, style and character lead
 * to a GlyphQuad, whose Page and UV lead to pixels in the GlyphAtlas, which the helpers read back.
 * That atlas is one instance for the whole process and empties with its last provider. Tests that
 * expect exact page counts therefore rely on no provider being left over from elsewhere.
 */
#include "engine/platform/SdlFontProvider.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/FontLocator.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/SdlHandles.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/engine/platform/FontScene.h"

using namespace engine;
using engine::platform::GlyphAtlas;

namespace {
// UVs run up and surface rows run down, so the top row comes from 1 - YMax. On a page of 1000
// pixels, a UV with Y 0.7 and Height 0.2 starts at row 100 and is 200 rows high. Rounding matters:
// a product just under a whole number would lose a pixel if cut off.
SDL_Rect PagePixels(Rect uv) {
    constexpr auto size = static_cast<float>(GlyphAtlas::PageSize);
    return {static_cast<int>(std::lround(uv.X * size)), static_cast<int>(std::lround((1.0f - uv.YMax()) * size)),
            static_cast<int>(std::lround(uv.Width * size)), static_cast<int>(std::lround(uv.Height * size))};
}

// A page holds one byte of coverage per pixel. Rows are pitch bytes apart, which may be more than
// the width. The caller keeps x and y within the page.
Uint8 PageAlpha(const SDL_Surface& page, int x, int y) { return static_cast<const Uint8*>(page.pixels)[y * page.pitch + x]; }

// True as soon as one pixel is not empty; a page that does not exist or an empty rectangle counts
// as no ink.
bool HasInk(int pageIndex, Rect uv) {
    const SDL_Surface* page = GlyphAtlas::Instance().Page(pageIndex);
    if (!page) return false;
    const SDL_Rect r = PagePixels(uv);
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (PageAlpha(*page, x, y) > 0) return true;
        }
    }
    return false;
}
} // namespace

TEST(SdlFontProviderTest, EveryScriptDrawsGlyphsTheChosenFontHas) {
    const struct {
        const char* Family;
        const char* Input;
    } cases[] = {
        {"DejaVu Sans", "Hello"},        {"DejaVu Sans", "Привет"},           {"DejaVu Sans", "Tiếng Việt"},
        {"DejaVu Sans", "日本語"},       {"DejaVu Sans", "한국어"},           {"Noto Sans CJK SC", "简体中文"},
        {"Noto Sans CJK TC", "繁體中文"}, {"DejaVu Sans", "<b>Hello</b> <i>Привет</i> 日本語 한국어"},
        // Noto Sans CJK lacks these Polish letters; DejaVu Sans draws them.
        {"Noto Sans CJK KR", "Łódź 한국어"},
    };
    for (const auto& c : cases) {
        FontScene scene;
        Text* label = scene.AddBox("Label", nullptr, {540, 960}, {1000, 200})->AddComponent<Text>();
        label->SetFont(c.Family);
        label->SetText(c.Input);
        Mesh mesh;
        label->PopulateMesh(mesh);
        // Decoded first because the mesh has one quad per code point, not per byte. Tags and
        // spaces count as well: a plain "Hello" gives 20 vertices, and "<b>Hello</b>" gives 48.
        const std::u32string codePoints = Utf8::Decode(c.Input);
        std::vector<StyledChar> styles;
        RichTextParser::Parse(codePoints, styles);
        ASSERT_EQ(mesh.Vertices.size(), 4 * codePoints.size()) << c.Input;
        for (size_t i = 0; i < codePoints.size(); ++i) {
            const char32_t cp = codePoints[i];
            // Characters that belong to a tag and whitespace keep their four vertices but have no
            // ink to look for.
            if (styles[i].Kind != StyledChar::Role::Glyph || CodePoints::IsWhitespace(cp)) continue;
            const FontStyle style = MakeFontStyle(styles[i].Bold, styles[i].Italic);
            SCOPED_TRACE(testing::Message() << c.Input << " character " << i);
            // The family is chosen for each character, so one label can mix fonts; the one chosen
            // must really have the character, or a placeholder box would pass for ink.
            EXPECT_TRUE(scene.Fonts.HasGlyph(scene.Fonts.FamilyFor(c.Family, style, cp), style, cp));
            // Size 40 and scale 1 have to be what the label itself draws with, as it sets no size.
            // Another size would be another raster with other UVs, and the comparison below would
            // fail.
            const GlyphQuad glyph = scene.Fonts.Glyph(scene.Fonts.FamilyFor(c.Family, style, cp), style, 40, cp, 1.0f);
            ASSERT_GE(glyph.Page, 0);
            EXPECT_TRUE(HasInk(glyph.Page, glyph.UV));
            // The mesh draws that glyph on the character's own vertices.
            const Vertex& corner = mesh.Vertices[4 * i + 3]; // the bottom-left
            EXPECT_EQ(corner.UV.X, glyph.UV.X);
            EXPECT_EQ(corner.UV.Y, glyph.UV.Y);
            // Indices are grouped by atlas page. Finding 4 * i, the quad's first vertex, in this
            // page's group shows that the quad is drawn with the right texture: character 2 starts
            // at vertex 8.
            const auto& part = mesh.IndicesFor("glyphs/" + std::to_string(glyph.Page));
            EXPECT_NE(std::find(part.begin(), part.end(), 4 * i), part.end());
        }
    }
}

// What the game's texts cost is bounded by the families and styles they use: drawing the same
// texts again, in new labels, opens no face and places no glyph.
TEST(SdlFontProviderTest, TextsDrawnAgainOpenNoFaceAndAddNoGlyph) {
    const struct {
        const char* Family;
        const char* Input;
    } texts[] = {{"DejaVu Sans", "Новая игра 123"}, {"Noto Sans CJK JP", "遊び方"}, {"Noto Sans CJK KR", "게임 방법"},
                 {"Noto Sans CJK SC", "玩法说明"},  {"Noto Sans CJK TC", "玩法說明"}};
    FontScene scene;
    const auto drawAll = [&scene, &texts] {
        for (const auto& text : texts) {
            for (const FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
                Text* label = scene.AddBox("Label", nullptr, {540, 960}, {1000, 200})->AddComponent<Text>();
                label->SetFont(text.Family);
                label->SetFontStyle(style);
                label->SetText(text.Input);
                Mesh mesh;
                label->PopulateMesh(mesh);
            }
        }
    };
    // One version per page, so comparing two lists catches both a new page and a change to an
    // existing one.
    const auto pageVersions = [] {
        std::vector<uint64_t> versions;
        for (int page = 0; page < GlyphAtlas::Instance().PageCount(); ++page) versions.push_back(GlyphAtlas::Instance().PageVersion(page));
        return versions;
    };
    drawAll();
    // Five families in two styles make ten faces. The count is exact, so a text that needed a
    // fallback font would raise it.
    EXPECT_EQ(scene.Fonts.OpenFaceCount(), 2 * static_cast<int>(std::size(texts)));
    const std::vector<uint64_t> versions = pageVersions();
    drawAll();
    EXPECT_EQ(scene.Fonts.OpenFaceCount(), 2 * static_cast<int>(std::size(texts)));
    EXPECT_EQ(pageVersions(), versions);
}

// A later run in the same process starts with an empty atlas, not with the glyphs of faces gone.
TEST(SdlFontProviderTest, TheAtlasEmptiesWithTheLastProvider) {
    auto drawHello = [](FontScene& scene) {
        Text* label = scene.AddBox("Label", nullptr, {540, 960}, {1000, 200})->AddComponent<Text>();
        label->SetText("Hello");
        Mesh mesh;
        label->PopulateMesh(mesh);
    };
    {
        FontScene outer;
        drawHello(outer);
        {
            // The inner provider comes and goes while the outer one lives, so its end must not
            // take the outer one's glyphs away.
            FontScene inner;
            drawHello(inner);
        }
        EXPECT_GT(GlyphAtlas::Instance().PageCount(), 0) << "a provider is still alive";
    }
    EXPECT_EQ(GlyphAtlas::Instance().PageCount(), 0);
}

// A screen of a new scale drops the glyphs rendered for the old one, so a window resized through
// many sizes keeps one set; while another provider has glyphs in the atlas, it stays as it is.
TEST(SdlFontProviderTest, ForgettingGlyphsEmptiesTheAtlasOnlyForTheLastProvider) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    platform::SdlFontProvider fonts;
    const auto hello = [&fonts](float pixelsPerUnit) {
        // Looping over a string literal includes its terminating zero, which is not a character to
        // draw.
        for (const char32_t cp : U"Hello") {
            if (cp != 0) fonts.Glyph("DejaVu Sans", FontStyle::Normal, 40, cp, pixelsPerUnit);
        }
    };
    hello(1.0f);
    {
        // This provider never draws anything; being alive is enough to keep the atlas as it is.
        platform::SdlFontProvider other;
        const uint64_t version = atlas.PageVersion(0);
        fonts.ForgetGlyphs();
        EXPECT_EQ(atlas.PageCount(), 1);
        EXPECT_EQ(atlas.PageVersion(0), version);
    }
    // The other provider is gone, so the same call now empties the atlas.
    fonts.ForgetGlyphs();
    EXPECT_EQ(atlas.PageCount(), 0);
    hello(0.5f);
    ASSERT_EQ(atlas.PageCount(), 1);
    const GlyphQuad again = fonts.Glyph("DejaVu Sans", FontStyle::Normal, 40, U'H', 0.5f);
    EXPECT_TRUE(HasInk(again.Page, again.UV)) << "rendered again into the emptied atlas";
}

// Glyphs placed one by one from the atlas give exactly the pixels SDL_ttf renders for the whole
// word, so boxes and baselines are right, also for marks above the ascent and for overhangs.
TEST(SdlFontProviderTest, GlyphsSitWhereSdlTtfSetsThem) {
    platform::SdlFontProvider fonts;
    const std::string family = "DejaVu Sans";
    const char* word = "Hệ Ắj_f";
    const auto file = platform::FontLocator::Find(family, false, false);
    ASSERT_TRUE(file);
    TTF_Font* font = TTF_OpenFontIndex(file->Path.c_str(), 40, file->FaceIndex);
    ASSERT_TRUE(font);
    // The glyphs below are set one after another by their advances alone, so SDL_ttf must not move
    // pairs closer either.
    TTF_SetFontKerning(font, 0);
    const platform::SurfaceHandle expected{TTF_RenderUTF8_Blended(font, word, SDL_Color{255, 255, 255, 255})};
    // SDL_ttf gives the descent as a negative number, so adding it to the height gives the
    // baseline's row from the top: height 47 and descent -10 put it at row 37.
    const int baseline = expected->h + TTF_FontDescent(font);
    TTF_CloseFont(font);
    ASSERT_TRUE(expected);

    std::vector<Uint8> composed(static_cast<size_t>(expected->w * expected->h), 0);
    float pen = 0.0f;
    for (const char32_t cp : Utf8::Decode(word)) {
        const GlyphQuad glyph = fonts.Glyph(family, FontStyle::Normal, 40, cp, 1.0f);
        // A negative page means there are no pixels to copy; the pen still moves on below.
        if (glyph.Page >= 0) {
            const SDL_Surface& page = *GlyphAtlas::Instance().Page(glyph.Page);
            const SDL_Rect source = PagePixels(glyph.UV);
            // The box is measured from the pen and the baseline with y up, while rows count down.
            // With the baseline at row 37, a YMax of 29 puts the glyph's top at row 8.
            const int left = static_cast<int>(pen + glyph.Box.X), top = baseline - static_cast<int>(glyph.Box.YMax());
            for (int y = 0; y < source.h; ++y) {
                for (int x = 0; x < source.w; ++x) {
                    // Checked before the write, since a misplaced glyph would otherwise land
                    // outside composed or wrap into a neighbouring row.
                    ASSERT_TRUE(left + x >= 0 && left + x < expected->w && top + y >= 0 && top + y < expected->h);
                    // Where neighbours overlap, SDL_ttf keeps the stronger coverage.
                    Uint8& alpha = composed[static_cast<size_t>((top + y) * expected->w + left + x)];
                    alpha = std::max(alpha, PageAlpha(page, source.x + x, source.y + y));
                }
            }
        }
        pen += fonts.Advance(family, FontStyle::Normal, 40, cp);
    }
    int differing = 0;
    for (int y = 0; y < expected->h; ++y) {
        for (int x = 0; x < expected->w; ++x) {
            Uint32 pixel = 0;
            // The blended surface has four bytes per pixel; copying them out avoids any assumption
            // about alignment.
            SDL_memcpy(&pixel, static_cast<const Uint8*>(expected->pixels) + y * expected->pitch + x * 4, 4);
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(pixel, expected->format, &r, &g, &b, &a);
            // The text is white throughout, so coverage is in the alpha channel alone, and it must
            // match exactly.
            if (a != composed[static_cast<size_t>(y * expected->w + x)]) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A glyph for a screen of another scale is the raster of the size it is drawn at there, with its
// box in canvas units: on that screen it is copied one to one.
TEST(SdlFontProviderTest, AGlyphForAScaledScreenIsTheRasterOfItsDrawnSize) {
    // DrawnSize is Size * PixelsPerUnit: 40 * 0.5 = 20, 30 * 2 = 60 and 24 * 1.5 = 36.
    const struct {
        int Size;
        float PixelsPerUnit;
        int DrawnSize;
    } cases[] = {{40, 0.5f, 20}, {30, 2.0f, 60}, {24, 1.5f, 36}};
    platform::SdlFontProvider fonts;
    const std::string family = "DejaVu Sans";
    for (const auto& c : cases) {
        for (const char32_t cp : U"gÅЖ日") {
            if (cp == 0) continue;
            SCOPED_TRACE(testing::Message() << c.Size << " at " << c.PixelsPerUnit << ", U+" << std::hex << int(cp));
            // Resolved once per character, since the requested family may lack it, so that both
            // rasters come from the same family.
            const std::string& drawing = fonts.FamilyFor(family, FontStyle::Normal, cp);
            const GlyphQuad scaled = fonts.Glyph(drawing, FontStyle::Normal, c.Size, cp, c.PixelsPerUnit);
            const GlyphQuad drawn = fonts.Glyph(drawing, FontStyle::Normal, c.DrawnSize, cp, 1.0f);
            ASSERT_GE(scaled.Page, 0);
            // Brings the box from canvas units to screen pixels: at scale 0.5 a box 24 wide covers
            // 12 pixels, which is the width the size 20 glyph has at scale 1.
            const Rect box{scaled.Box.X * c.PixelsPerUnit, scaled.Box.Y * c.PixelsPerUnit,
                           scaled.Box.Width * c.PixelsPerUnit, scaled.Box.Height * c.PixelsPerUnit};
            EXPECT_EQ(box, drawn.Box);
            const SDL_Rect from = PagePixels(scaled.UV), to = PagePixels(drawn.UV);
            // The loops below use one size for both rectangles, so a mismatch has to end the test
            // here.
            ASSERT_EQ(from.w, to.w);
            ASSERT_EQ(from.h, to.h);
            const SDL_Surface& scaledPage = *GlyphAtlas::Instance().Page(scaled.Page);
            const SDL_Surface& drawnPage = *GlyphAtlas::Instance().Page(drawn.Page);
            int differing = 0;
            for (int y = 0; y < from.h; ++y) {
                // The two glyphs sit at different places, perhaps on different pages, so pixels
                // are compared by their offset within each rectangle.
                for (int x = 0; x < from.w; ++x)
                    differing += PageAlpha(scaledPage, from.x + x, from.y + y) != PageAlpha(drawnPage, to.x + x, to.y + y);
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

// Layout is measured in canvas units whatever the screen: on a half-size screen a wrapped text
// breaks its lines where it does on the full-size one, and each glyph stays within a pixel of its
// place there.
TEST(SdlFontProviderTest, TextOnAHalfSizeScreenIsLaidOutAsOnTheFullSizeOne) {
    FontScene scene;
    Text* label = scene.AddBox("Label", nullptr, {540, 960}, {420, 400})->AddComponent<Text>();
    label->SetText("Einstellungen Levelpakete Лучший счёт 遊び方");
    label->SetFontSize(44);
    label->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    // Kept as a copy, because the label's mesh is asked for again after the screen size changes
    // and the two are compared.
    const Mesh full = label->CurrentMesh();
    const float fullWidth = label->PreferredWidth();
    scene.Canvas->ApplyScreenSize(540, 960);
    const Mesh& half = label->CurrentMesh();
    // Compared exactly, unlike the positions: the width is a sum in canvas units, which the screen
    // must not touch.
    EXPECT_EQ(label->PreferredWidth(), fullWidth);
    // Guards the indexing below, which walks both meshes by the same vertex number.
    ASSERT_EQ(half.Vertices.size(), full.Vertices.size());
    for (size_t v = 0; v < full.Vertices.size(); ++v) {
        SCOPED_TRACE(testing::Message() << "vertex " << v);
        // Two canvas units: a pixel of the half-size screen.
        EXPECT_NEAR(half.Vertices[v].Position.X, full.Vertices[v].Position.X, 2.0f);
        EXPECT_NEAR(half.Vertices[v].Position.Y, full.Vertices[v].Position.Y, 2.0f);
    }
}

// The CJK families share one collection file and differ only in the face index. They have no
// italic file, so the italic request gets the regular face with SyntheticItalic set, while DejaVu
// Sans has a real bold oblique file and needs no flag.
TEST(FontLocatorTest, FindsFacesByFamilyAndStyle) {
    const struct {
        const char* Family;
        bool Bold, Italic;
        const char* FileName;
        int FaceIndex;
        bool SyntheticItalic;
    } cases[] = {
        {"DejaVu Sans", false, false, "DejaVuSans.ttf", 0, false},
        {"DejaVu Sans", true, true, "DejaVuSans-BoldOblique.ttf", 0, false},
        {"Noto Sans CJK JP", false, false, "NotoSansCJK-Regular.ttc", 0, false},
        {"Noto Sans CJK KR", false, false, "NotoSansCJK-Regular.ttc", 1, false},
        {"Noto Sans CJK SC", true, false, "NotoSansCJK-Bold.ttc", 2, false},
        {"Noto Sans CJK TC", false, true, "NotoSansCJK-Regular.ttc", 3, true},
    };
    for (const auto& c : cases) {
        const auto file = platform::FontLocator::Find(c.Family, c.Bold, c.Italic);
        ASSERT_TRUE(file) << c.Family;
        // The leading slash makes the whole file name match, not just its ending.
        EXPECT_TRUE(file->Path.ends_with(std::string("/") + c.FileName)) << c.Family << ": " << file->Path;
        EXPECT_EQ(file->FaceIndex, c.FaceIndex) << c.Family;
        EXPECT_EQ(file->Family, c.Family);
        EXPECT_FALSE(file->SyntheticBold) << c.Family;
        EXPECT_EQ(file->SyntheticItalic, c.SyntheticItalic) << c.Family;
    }
}

TEST(FontLocatorTest, FindWaitsForTheConfigurationLoadingBegunAhead) {
    platform::FontLocator::StartLoading();
    // Called at once, with nothing in between to let the loading finish, so Find itself has to
    // wait for it.
    const auto file = platform::FontLocator::Find("DejaVu Sans", false, false);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Path.ends_with("/DejaVuSans.ttf")) << file->Path;
}

TEST(FontLocatorTest, MissingFamilyGivesAnInstalledSubstitute) {
    const auto file = platform::FontLocator::Find("No Such Family", false, false, "ko");
    ASSERT_TRUE(file);
    // Family names the font actually found, so a caller can tell a substitute from what it asked
    // for. Which font that is depends on the machine, so only the difference is checked.
    EXPECT_NE(file->Family, "No Such Family");
    EXPECT_FALSE(file->Path.empty());
}
