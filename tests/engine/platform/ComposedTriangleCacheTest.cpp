/*
 * Checks when ComposedTriangleCache turns a set of textured triangles into one texture, and that
 * copying this texture shows the same pixels as drawing the triangles. The fixture owns a 64 x 64
 * offscreen target, a small sprite and the cache, which share one renderer. Frames pass only
 * through NextFrame, which FindInFrames calls after each lookup.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <vector>

#include "engine/platform/ComposedTriangleCache.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Screenshot.h"

using engine::platform::ComposedTriangleCache;

namespace {
// The order of the members matters: sprite and cache are made with the target's renderer, and
// being destroyed in reverse they go before it.
struct Fixture {
    std::unique_ptr<engine::platform::OffscreenTarget> Target = engine::platform::OffscreenTarget::Create(64, 64);
    engine::platform::TextureHandle Sprite{
        SDL_CreateTexture(Target->Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8)};
    ComposedTriangleCache Cache{Target->Renderer()};

    Fixture() {
        // A gradient, opaque but for a half-transparent column, as an edge is.
        std::array<uint32_t, 64> texels{};
        // Red rises by 4 per texel and 32 per row, so a turned or mirrored copy differs from the
        // right one.
        for (uint32_t i = 0; i < texels.size(); ++i) texels[i] = (i % 8 == 7 ? 0x80000000u : 0xFF000000u) | (i * 4) << 16 | 0x40FF;
        SDL_UpdateTexture(Sprite.get(), nullptr, texels.data(), 8 * 4);
        SDL_SetTextureBlendMode(Sprite.get(), SDL_BLENDMODE_BLEND);
    }

    // A tinted quad whose texture is turned a quarter, as a sliced panel under a turned board is,
    // and the whole pixels around it.
    static std::vector<SDL_Vertex> TurnedQuad(float x, float y) {
        constexpr SDL_Color Tint{200, 220, 255, 255};
        // The texture's x runs down the screen and its y from right to left.
        const SDL_Vertex a{{x, y}, Tint, {0, 1}}, b{{x + 40.5f, y}, Tint, {0, 0}}, c{{x + 40.5f, y + 30.25f}, Tint, {1, 0}},
            d{{x, y + 30.25f}, Tint, {1, 1}};
        return {a, b, c, c, d, a};
    }
    // 42 x 32 covers the quad at any fraction: from 10.25 it reaches 50.75, inside 10 to 52.
    static SDL_Rect Bounds(float x, float y) { return {static_cast<int>(x), static_cast<int>(y), 42, 32}; }

    SDL_Texture* FindInFrames(float x, float y, int frames) {
        SDL_Texture* composed = nullptr;
        // The frame count carries over between calls: two calls of one frame equal one call of
        // two.
        for (int i = 0; i < frames; ++i, Cache.NextFrame())
            composed = Cache.Find("panel", Sprite.get(), {8, 8}, Bounds(x, y), TurnedQuad(x, y));
        return composed;
    }

    // What the target shows over a grey backdrop once draw has drawn.
    template <typename Draw>
    std::vector<uint8_t> Shown(Draw draw) {
        SDL_Renderer* renderer = Target->Renderer();
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 90, 100, 110, 255);
        SDL_RenderClear(renderer);
        draw(renderer);
        const auto pixels = engine::platform::ReadRendererPixels(renderer);
        const auto* bytes = static_cast<const uint8_t*>(pixels->pixels);
        // Copies the bytes out, so that this picture can be compared after the target is cleared
        // for the next.
        return {bytes, bytes + pixels->pitch * pixels->h};
    }
};
} // namespace

TEST(ComposedTriangleCacheTest, StillTrianglesAreCopiedFromOneCompositionThatShowsWhatTheyDraw) {
    Fixture f;
    ASSERT_TRUE(f.Target && f.Sprite);
    EXPECT_EQ(f.FindInFrames(10.25f, 12.5f, 1), nullptr) << "not before a second frame";
    SDL_Texture* composed = f.FindInFrames(10.25f, 12.5f, 1);
    ASSERT_NE(composed, nullptr);
    EXPECT_EQ(f.FindInFrames(10.25f, 12.5f, 1), composed);

    // Drawn as the renderer's batch draws triangles, indexed.
    const auto quad = Fixture::TurnedQuad(10.25f, 12.5f);
    // Plain order 0 to 5: the quad already lists its six corners triangle by triangle.
    std::vector<int> order(quad.size());
    std::iota(order.begin(), order.end(), 0);
    const auto drawn = f.Shown([&](SDL_Renderer* renderer) {
        SDL_RenderGeometry(renderer, f.Sprite.get(), quad.data(), static_cast<int>(quad.size()), order.data(),
                           static_cast<int>(order.size()));
    });
    const SDL_Rect bounds = Fixture::Bounds(10.25f, 12.5f);
    const auto copied = f.Shown([&](SDL_Renderer* renderer) { SDL_RenderCopy(renderer, composed, nullptr, &bounds); });
    // Exact equality, with no tolerance, also covers the half-transparent texels blended over the
    // grey.
    EXPECT_EQ(drawn, copied);
}

TEST(ComposedTriangleCacheTest, TrianglesThatMoveFromFrameToFrameAreNeverComposed) {
    Fixture f;
    ASSERT_TRUE(f.Target && f.Sprite);
    // Steps of half a pixel give bounds starting at 4, 4, 5, 5, 6. Frames 0 and 1 share their
    // bounds, so the cache must compare the vertices too.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(f.FindInFrames(4.0f + 0.5f * static_cast<float>(frame), 4.0f, 1), nullptr) << frame;
}
