#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/platform/ComposedSpriteCache.h"
#include "engine/platform/OffscreenTarget.h"

using engine::platform::ComposedSpriteCache;

namespace {
constexpr SDL_Color White{255, 255, 255, 255};

struct Fixture {
    std::unique_ptr<engine::platform::OffscreenTarget> Target = engine::platform::OffscreenTarget::Create(64, 64);
    engine::platform::TextureHandle Sprite{
        SDL_CreateTexture(Target->Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8)};
    ComposedSpriteCache Cache{Target->Renderer()};

    Fixture() {
        // White texels, opaque but for a half-transparent column at the right, as an edge is.
        std::array<uint32_t, 64> texels{};
        for (size_t i = 0; i < texels.size(); ++i) texels[i] = i % 8 == 7 ? 0x80FFFFFFu : 0xFFFFFFFFu;
        SDL_UpdateTexture(Sprite.get(), nullptr, texels.data(), 8 * 4);
    }

    // Stretched to the bounds' size, as a sliced panel is.
    ComposedSpriteCache::Composition Find(const SDL_Rect& bounds, SDL_Color tint) {
        const std::vector<ComposedSpriteCache::Piece> pieces{{{0, 0, 8, 8}, bounds}};
        return Cache.Find("white", Sprite.get(), {8, 8}, bounds, pieces, tint);
    }
    ComposedSpriteCache::Composition FindInFrames(const SDL_Rect& bounds, SDL_Color tint, int frames) {
        ComposedSpriteCache::Composition composition;
        for (int i = 0; i < frames; ++i, Cache.NextFrame()) composition = Find(bounds, tint);
        return composition;
    }

    // The composed texture copied plainly onto black, one pixel read back.
    SDL_Color PixelOf(SDL_Texture* texture, int x, int y) {
        SDL_Renderer* renderer = Target->Renderer();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        uint32_t pixel = 0;
        const SDL_Rect at{x, y, 1, 1};
        SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel), 255};
    }
};
} // namespace

// Two controls of one sprite and size share a texture, unless one is drawn translucent: one texture
// switched between translucent and opaque copies makes SDL re-map its blit every frame.
TEST(ComposedSpriteCacheTest, TranslucentAndOpaqueCopiesOfOneArrangementComposeApart) {
    Fixture f;
    ASSERT_TRUE(f.Target && f.Sprite);
    SDL_Texture* left = f.FindInFrames({0, 0, 20, 20}, White, 3).Texture;
    SDL_Texture* right = f.FindInFrames({30, 0, 20, 20}, White, 3).Texture;
    SDL_Texture* faded = f.FindInFrames({30, 30, 20, 20}, {255, 255, 255, 128}, 3).Texture;
    ASSERT_NE(left, nullptr);
    ASSERT_NE(faded, nullptr);
    EXPECT_EQ(left, right);
    EXPECT_NE(left, faded);
}

// A colour held for a few frames is composed into the texels, so that the copy is not modulated;
// the lit and the unlit cells of one frame each get theirs.
TEST(ComposedSpriteCacheTest, ASteadyColourIsComposedIntoItsOwnTexels) {
    Fixture f;
    ASSERT_TRUE(f.Target && f.Sprite);
    constexpr SDL_Rect Bounds{0, 0, 64, 64};
    constexpr SDL_Color Unlit{143, 147, 191, 255}, Lit{40, 200, 90, 255};
    ComposedSpriteCache::Composition unlit, lit;
    for (int frame = 0; frame < 3; ++frame, f.Cache.NextFrame()) {
        unlit = f.Find(Bounds, Unlit);
        lit = f.Find(Bounds, Lit);
        // Until then the sprite's own colours serve, modulated as they are copied.
        if (frame < 2) {
            EXPECT_FALSE(unlit.ColourBaked || lit.ColourBaked) << "frame " << frame;
        }
    }
    ASSERT_TRUE(unlit.ColourBaked && lit.ColourBaked);
    ASSERT_NE(unlit.Texture, lit.Texture);
    const SDL_Color inside = f.PixelOf(lit.Texture, 10, 10);
    EXPECT_EQ(inside.r, Lit.r);
    EXPECT_EQ(inside.g, Lit.g);
    EXPECT_EQ(inside.b, Lit.b);
    // The edge keeps its alpha: half the colour over black.
    const SDL_Color edge = f.PixelOf(unlit.Texture, 63, 10);
    EXPECT_NEAR(edge.r, Unlit.r / 2, 1);
    EXPECT_NEAR(edge.b, Unlit.b / 2, 1);
}

// A tint fading from frame to frame composes nothing new: every frame copies the one texture of
// the sprite's own colours.
TEST(ComposedSpriteCacheTest, AChangingColourKeepsToTheSpritesOwnColours) {
    Fixture f;
    ASSERT_TRUE(f.Target && f.Sprite);
    constexpr SDL_Rect Bounds{0, 0, 20, 20};
    SDL_Texture* first = nullptr;
    for (uint8_t step = 0; step < 12; ++step, f.Cache.NextFrame()) {
        const ComposedSpriteCache::Composition composition = f.Find(Bounds, {static_cast<uint8_t>(100 + step * 10), 150, 150, 255});
        EXPECT_FALSE(composition.ColourBaked) << "step " << int{step};
        if (step < 2) continue;
        ASSERT_NE(composition.Texture, nullptr);
        if (!first) first = composition.Texture;
        EXPECT_EQ(composition.Texture, first);
    }
}

// A panel growing frame by frame composes nothing until its size holds; the entries of the sizes
// it passed through are reused, and the one it settles at composes the right texels.
TEST(ComposedSpriteCacheTest, AGrowingPanelComposesOnceItsSizeHolds) {
    Fixture f;
    ASSERT_TRUE(f.Target && f.Sprite);
    for (int size = 10; size < 60; size += 2, f.Cache.NextFrame()) {
        EXPECT_EQ(f.Find({0, 0, size, size}, White).Texture, nullptr) << "size " << size;
    }
    const ComposedSpriteCache::Composition settled = f.FindInFrames({0, 0, 40, 40}, White, 3);
    ASSERT_NE(settled.Texture, nullptr);
    int width = 0, height = 0;
    SDL_QueryTexture(settled.Texture, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 40);
    EXPECT_EQ(f.PixelOf(settled.Texture, 10, 10).g, 255);
}

// A texture whose texels change under the same name (a glyph page, as glyphs are added) tells so
// by its content version: pieces are composed again from the new texels, never copied stale.
TEST(ComposedSpriteCacheTest, ANewContentVersionComposesFromTheNewTexels) {
    Fixture f;
    ASSERT_TRUE(f.Target && f.Sprite);
    constexpr SDL_Rect Bounds{0, 0, 20, 20};
    const std::vector<ComposedSpriteCache::Piece> pieces{{{0, 0, 8, 8}, Bounds}};
    const auto findInFrames = [&](uint64_t version, int frames) {
        SDL_Texture* composed = nullptr;
        for (int i = 0; i < frames; ++i, f.Cache.NextFrame())
            composed = f.Cache.Find("glyphs/0", f.Sprite.get(), {8, 8}, Bounds, pieces, White, version).Texture;
        return composed;
    };
    SDL_Texture* before = findInFrames(1, 3);
    ASSERT_NE(before, nullptr);
    std::array<uint32_t, 64> red{};
    red.fill(0xFFFF0000u);
    SDL_UpdateTexture(f.Sprite.get(), nullptr, red.data(), 8 * 4);
    EXPECT_EQ(findInFrames(2, 1), nullptr) << "the older composition is not shown";
    SDL_Texture* after = findInFrames(2, 2);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    const SDL_Color pixel = f.PixelOf(after, 10, 10);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.g, 0);
}

// A composition drawn into the frame's composed layers outlasts the frames the layers stand in for
// it, so that the frame after the layers break copies it again rather than composing it anew; one
// not held goes after a few frames unused.
TEST(ComposedSpriteCacheTest, CompositionsHeldByTheLayersOutlastTheirUnusedFrames) {
    for (const bool held : {true, false}) {
        Fixture f;
        ASSERT_TRUE(f.Target && f.Sprite);
        constexpr SDL_Rect Layered{0, 0, 20, 20};
        f.FindInFrames(Layered, White, 2);
        SDL_Texture* composed = f.Find(Layered, White).Texture;
        ASSERT_NE(composed, nullptr);
        if (held) f.Cache.HoldDrawn();
        f.Cache.NextFrame();
        // Drawn above the layers meanwhile: a size that animates, a new arrangement each frame.
        for (int size = 10; size < 50; size += 2, f.Cache.NextFrame()) f.Find({30, 30, size, size}, White);
        if (held) f.Cache.ReleaseHeld();
        EXPECT_EQ(f.Find(Layered, White).Texture, held ? composed : nullptr) << (held ? "held" : "not held");
    }
}
