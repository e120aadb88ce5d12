#include "engine/platform/AllocatorSettings.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>

using engine::platform::AllocatorSettings;

// A texture-sized block freed goes back to the system at once, even after a larger one was
// freed before (which by default would have moved such blocks into the heap for good).
TEST(AllocatorSettingsTest, ALargeBlockIsMappedOnItsOwnAndReturnedWhenFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for glibc's, whose figures then stay at zero";
#endif
    AllocatorSettings::Apply();
    constexpr size_t Large = 8u << 20, TextureSized = 1u << 20;
    void* large = std::malloc(Large);
    ASSERT_NE(large, nullptr);
    std::memset(large, 1, Large);
    std::free(large);
    const size_t mappedBefore = mallinfo2().hblkhd;
    auto* block = static_cast<char*>(std::malloc(TextureSized));
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, TextureSized);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + TextureSized);
    std::free(block);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
}
#endif
