/*
 * Checks how GlyphAtlas packs glyphs into pages and reports what changed on them. A glyph surface
 * goes in through Add, which returns its page and pixel rectangle; the tests then look at the
 * page's texels, UVs, version and changed rows. The atlas is a single shared instance, so the
 * fixture empties it before and after each test.
 */
#include "engine/platform/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/platform/SdlHandles.h"

using engine::platform::GlyphAtlas;
using engine::platform::SurfaceHandle;

namespace {
// A rendered glyph stand-in: every pixel the same colour, with the given alpha.
SurfaceHandle Glyph(int width, int height, Uint8 alpha) {
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    // The colour channels differ from the alphas used, so storing one of them instead of the alpha
    // would show.
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, alpha));
    return surface;
}

struct AtlasTest : testing::Test {
    AtlasTest() { Atlas.Clear(); }
    ~AtlasTest() override { Atlas.Clear(); }
    std::optional<GlyphAtlas::Placement> Add(int width, int height, Uint8 alpha = 255) {
        SurfaceHandle glyph = Glyph(width, height, alpha);
        return Atlas.Add(*glyph, {0, 0, width, height});
    }
    GlyphAtlas& Atlas = GlyphAtlas::Instance();
};
} // namespace

TEST_F(AtlasTest, GlyphIsCopiedAsItsAlphaWhereItsUvsPoint) {
    // Takes the first place, so that the glyph under test has to land somewhere else.
    Add(30, 10);
    const auto placement = Add(8, 6, 128);
    ASSERT_TRUE(placement);
    const SDL_Rect p = placement->Pixels;
    const SDL_Surface* page = Atlas.Page(placement->Page);
    // A page holds one byte per texel, so x is added to the row's start unscaled.
    const auto* texel = static_cast<const Uint8*>(page->pixels) + p.y * page->pitch + p.x;
    EXPECT_EQ(texel[0], 128);
    EXPECT_EQ(texel[p.w], 0) << "the padding beside it stays clear";
    // UVs run up from the page's bottom-left.
    const engine::Rect uv = GlyphAtlas::UvRect(p);
    EXPECT_FLOAT_EQ(uv.X * GlyphAtlas::PageSize, static_cast<float>(p.x));
    // The top edge is the larger v: a glyph at row 256 of a 1024 page has YMax 0.75, and (1 -
    // 0.75) * 1024 is 256 again.
    EXPECT_FLOAT_EQ((1.0f - uv.YMax()) * GlyphAtlas::PageSize, static_cast<float>(p.y));
    EXPECT_FLOAT_EQ(uv.Width * GlyphAtlas::PageSize, 8.0f);
    EXPECT_FLOAT_EQ(uv.Height * GlyphAtlas::PageSize, 6.0f);
}

TEST_F(AtlasTest, PlacedGlyphsNeverOverlap) {
    std::vector<SDL_Rect> placed;
    for (int i = 0; i < 200; ++i) {
        // Widths run from 20 to 56 and heights from 20 to 42. Even 200 glyphs of the largest size
        // would cover under half of a page, so one must do.
        const auto placement = Add(20 + i % 37, 20 + i % 23);
        ASSERT_TRUE(placement);
        EXPECT_EQ(placement->Page, 0);
        for (const SDL_Rect& other : placed) ASSERT_FALSE(SDL_HasIntersection(&other, &placement->Pixels));
        placed.push_back(placement->Pixels);
    }
}

TEST_F(AtlasTest, VersionChangesWithEveryGlyphAndNeverRepeats) {
    Add(10, 10);
    const uint64_t first = Atlas.PageVersion(0);
    Add(10, 10);
    const uint64_t second = Atlas.PageVersion(0);
    EXPECT_NE(first, second);
    Atlas.Clear();
    EXPECT_EQ(Atlas.PageCount(), 0);
    Add(10, 10);
    // Versions go on counting across Clear; a repeated one would make a stale copy of the page
    // look current.
    EXPECT_NE(Atlas.PageVersion(0), first);
    EXPECT_NE(Atlas.PageVersion(0), second);
}

TEST_F(AtlasTest, FullPageOpensAnotherAndAnOversizedGlyphIsRefused) {
    // Four 500 x 500 glyphs fill a 1024 page.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Add(500, 500)->Page, 0);
    // Two glyphs of 500 leave 24 pixels across and down, too little for a fifth.
    EXPECT_EQ(Add(500, 500)->Page, 1);
    EXPECT_EQ(Atlas.PageCount(), 2);
    EXPECT_FALSE(Add(GlyphAtlas::PageSize + 1, 10));
}

TEST_F(AtlasTest, RowsChangedSinceAVersionCoverExactlyTheShelvesGlyphsWentToAfterIt) {
    // The top row of the first shelf, where the expected ranges start.
    const int first = Add(10, 10)->Pixels.y;
    const uint64_t afterFirst = Atlas.PageVersion(0);
    const SDL_Rect second = Add(40, 40)->Pixels; // too tall for the first shelf: a new one below
    constexpr int Padding = 2;                    // the rows each shelf keeps clear under its glyphs
    const uint64_t afterSecond = Atlas.PageVersion(0);
    Add(10, 10); // back on the first shelf
    struct Case {
        uint64_t Since;
        SDL_Rect Expected;
    };
    // After the first glyph both shelves changed, so the range runs to the second one's padding.
    // After the second only the first shelf did, and the range ends where the second begins. At
    // the current version it is empty.
    const Case cases[] = {
        {0, {0, first, GlyphAtlas::PageSize, second.y + second.h + Padding - first}},
        {afterFirst, {0, first, GlyphAtlas::PageSize, second.y + second.h + Padding - first}},
        {afterSecond, {0, first, GlyphAtlas::PageSize, second.y - first}},
        {Atlas.PageVersion(0), {}},
    };
    for (const Case& c : cases) {
        const SDL_Rect rows = Atlas.RowsChangedSince(0, c.Since);
        // Any two empty rectangles count as equal, wherever they lie.
        EXPECT_TRUE(SDL_RectEquals(&rows, &c.Expected) || (SDL_RectEmpty(&rows) && SDL_RectEmpty(&c.Expected))) << c.Since;
    }
}
