#include <gtest/gtest.h>

#include "engine/platform/ComposedSpriteCache.h"
#include "engine/platform/OffscreenTarget.h"

using engine::platform::ComposedSpriteCache;

namespace {
// Composed once it is drawn in two frames in a row.
SDL_Texture* ComposedOnSecondFrame(ComposedSpriteCache& cache, SDL_Texture* texture, const SDL_Rect& bounds,
                                   bool translucent) {
    const std::vector<ComposedSpriteCache::Piece> pieces{{{0, 0, 8, 8}, bounds}};
    cache.Find("white", texture, {8, 8}, bounds, pieces, translucent);
    cache.NextFrame();
    return cache.Find("white", texture, {8, 8}, bounds, pieces, translucent);
}
} // namespace

// Two controls of one sprite and size share a texture, unless one is drawn translucent: one texture
// switched between translucent and opaque copies makes SDL re-map its blit every frame.
TEST(ComposedSpriteCacheTest, TranslucentAndOpaqueCopiesOfOneArrangementComposeApart) {
    const auto target = engine::platform::OffscreenTarget::Create(64, 64);
    ASSERT_TRUE(target);
    const engine::platform::TextureHandle sprite{
        SDL_CreateTexture(target->Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 8, 8)};
    ASSERT_TRUE(sprite);
    ComposedSpriteCache cache(target->Renderer());
    SDL_Texture* left = ComposedOnSecondFrame(cache, sprite.get(), {0, 0, 20, 20}, false);
    cache.NextFrame();
    SDL_Texture* right = ComposedOnSecondFrame(cache, sprite.get(), {30, 0, 20, 20}, false);
    cache.NextFrame();
    SDL_Texture* faded = ComposedOnSecondFrame(cache, sprite.get(), {30, 30, 20, 20}, true);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(faded, nullptr);
    EXPECT_EQ(left, right);
    EXPECT_NE(left, faded);
}
