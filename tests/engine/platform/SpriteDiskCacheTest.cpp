/*
 * Checks which rasters a disk cache keeps, using real files in a temporary folder. The fixture
 * empties that folder before and after each test and turns off the log's echo to stderr meanwhile.
 * Tests store blank surfaces, set their files' write times back where age matters, then ask
 * whether each raster can still be opened.
 */
#include "engine/platform/SpriteDiskCache.h"

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::platform::SpriteDiskCache;

namespace {
// 16 + 256 = 272 bytes for an 8 by 8 raster, so a limit of three is 816 and a fourth passes it.
constexpr std::uintmax_t RasterBytes = 16 + 8 * 8 * 4;

class SpriteDiskCacheTest : public ::testing::Test {
protected:
    SpriteDiskCacheTest() {
        engine::Log::SetEchoToStderr(false);
        std::filesystem::remove_all(_folder);
    }
    ~SpriteDiskCacheTest() override {
        std::filesystem::remove_all(_folder);
        engine::Log::SetEchoToStderr(true);
    }

    void Store(SpriteDiskCache& cache, uint64_t hash, int width = 8, int height = 8) {
        engine::platform::SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
        cache.StoreRaster(hash, *surface, true);
        cache.Flush();
    }
    // Makes the raster look used that many hours ago.
    void Age(SpriteDiskCache& cache, uint64_t hash, int hours) {
        // Opening comes first because a read counts as use; the old time must be set after it.
        const auto stored = cache.OpenRaster(hash, 8, 8);
        ASSERT_TRUE(stored);
        std::filesystem::last_write_time(stored->File, std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
    }
    // Asking also marks the raster as used, so the order of calls can change what is dropped next.
    bool Kept(SpriteDiskCache& cache, uint64_t hash, int width = 8, int height = 8) {
        return cache.OpenRaster(hash, width, height).has_value();
    }

    // One folder a test, since tests run side by side.
    const std::filesystem::path _folder = std::filesystem::temp_directory_path() /
                                          ("torsigrid-sprite-disk-cache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};
} // namespace

// Over its limit, the folder loses the rasters used longest ago; one read back counts as used.
TEST_F(SpriteDiskCacheTest, TheFilesUsedLongestAgoGoFirstOnceTheLimitIsPassed) {
    SpriteDiskCache cache(_folder, 3 * RasterBytes);
    for (uint64_t hash = 1; hash <= 3; ++hash) Store(cache, hash);
    Age(cache, 1, 3);
    Age(cache, 2, 2);
    Age(cache, 3, 1);
    ASSERT_TRUE(Kept(cache, 1)) << "read back, the oldest is the newest";
    Store(cache, 4);
    EXPECT_TRUE(Kept(cache, 1));
    EXPECT_FALSE(Kept(cache, 2));
    EXPECT_TRUE(Kept(cache, 3));
    EXPECT_TRUE(Kept(cache, 4));
}

// The 8 by 8 raster fits neither screen alone, but it fits 9 by 10, the larger of each side; 8 by
// 12 is too tall.
TEST_F(SpriteDiskCacheTest, ARasterLargerThanEveryScreenServedIsNotStored) {
    SpriteDiskCache cache(_folder);
    cache.ServeScreen(6, 10);
    cache.ServeScreen(9, 4);
    Store(cache, 1, 8, 8);
    Store(cache, 2, 8, 12);
    EXPECT_TRUE(Kept(cache, 1, 8, 8));
    EXPECT_FALSE(Kept(cache, 2, 8, 12));
}
