#include "engine/platform/SpriteRasterSet.h"

#include <gtest/gtest.h>

using engine::platform::SpriteRasterSet;
using engine::platform::TextureHandle;

// Once a picture that scaled in is at rest, the rasters of the sizes it passed through go; the
// one it rests at stays.
TEST(SpriteRasterSetTest, RastersAnAnimationLeftBehindGoOnceASizeIsAtRest) {
    SpriteRasterSet rasters;
    rasters.Add(TextureHandle{}, {}, 0.5f, 1);
    rasters.Add(TextureHandle{}, {}, 1.0f, 2);
    for (uint64_t frame = 10; frame < 14; ++frame) ASSERT_NE(rasters.Choose(1.0f, frame, false).Resident, nullptr);
    EXPECT_EQ(rasters.Choose(0.5f, 14, true).Resident, nullptr);
    EXPECT_NE(rasters.Choose(1.0f, 15, true).Resident, nullptr);
}

TEST(SpriteRasterSetTest, ReleaseUnusedKeepsOnlyWhatWasDrawnSince) {
    SpriteRasterSet rasters;
    rasters.Add(TextureHandle{}, {}, 0.5f, 1);
    rasters.Add(TextureHandle{}, {}, 1.0f, 5);
    rasters.ReleaseUnused(3);
    EXPECT_EQ(rasters.Choose(0.5f, 6, true).Resident, nullptr);
    EXPECT_NE(rasters.Choose(1.0f, 6, true).Resident, nullptr);
}

// A raster about to be drawn is not drawn beside the ones no recent frame used: those go first,
// so a full-screen picture's old rasters do not add to the new one's. One in recent use stays.
TEST(SpriteRasterSetTest, RastersUnusedOfLateGoBeforeANewOneIsDrawn) {
    SpriteRasterSet rasters;
    rasters.Add(TextureHandle{}, {}, 0.5f, 1);
    rasters.Add(TextureHandle{}, {}, 1.0f, 9);
    ASSERT_EQ(rasters.Choose(4.0f, 10, false).Resident, nullptr);
    EXPECT_EQ(rasters.Choose(0.5f, 11, true).Resident, nullptr);
    EXPECT_NE(rasters.Choose(1.0f, 11, true).Resident, nullptr);
}
