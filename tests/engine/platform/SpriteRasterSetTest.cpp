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
    for (uint64_t frame = 10; frame < 50; ++frame) ASSERT_NE(rasters.Choose(1.0f, frame, false).Resident, nullptr);
    EXPECT_EQ(rasters.Choose(0.5f, 50, true).Resident, nullptr);
    EXPECT_NE(rasters.Choose(1.0f, 51, true).Resident, nullptr);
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

// Sizes held a few frames each (a picture easing in) are served by the finer texture at hand,
// marked as standing in, until the sizes have been still for a while; then the exact one is drawn.
TEST(SpriteRasterSetTest, HeldStepsOfAnAnimationUseAFinerTextureUntilTheSizesAreStill) {
    SpriteRasterSet rasters;
    rasters.Add(TextureHandle{}, {}, 1.0f, 1);
    uint64_t frame = 2;
    for (const float scale : {0.875f, 0.90625f, 0.9375f}) {
        for (int i = 0; i < 5; ++i, ++frame) {
            const auto choice = rasters.Choose(scale, frame, false);
            ASSERT_NE(choice.Resident, nullptr) << scale << " in frame " << frame;
            EXPECT_EQ(choice.StandIn, i >= 3) << scale << " in frame " << frame;
        }
    }
    SpriteRasterSet::Choice choice;
    for (int i = 0; i < 60 && (choice = rasters.Choose(0.9375f, frame, false)).Resident; ++i) ++frame;
    EXPECT_EQ(choice.Resident, nullptr) << "a still size should get its own texture";
    EXPECT_FLOAT_EQ(choice.Scale, 0.9375f);
    EXPECT_GE(frame, 20u) << "not while the sizes were changing of late";
}

// A size that keeps growing is drawn with headroom for the frames that follow, but not past the
// scale at which the raster would outgrow the screen, unless the size asked for itself does.
TEST(SpriteRasterSetTest, AnAnimationsHeadroomStopsAtTheScreen) {
    const struct {
        float Largest;
        float Drawn;
    } cases[] = {{100.0f, 3.0f}, {2.5f, 2.5f}, {1.5f, 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Largest);
        SpriteRasterSet rasters;
        rasters.Add(TextureHandle{}, {}, 0.5f, 1);
        ASSERT_NE(rasters.Choose(0.5f, 1, false, c.Largest).Resident, nullptr);
        const auto choice = rasters.Choose(2.0f, 2, false, c.Largest);
        EXPECT_EQ(choice.Resident, nullptr);
        EXPECT_FLOAT_EQ(choice.Scale, c.Drawn);
    }
}
