#include "engine/platform/AllocatorSettings.h"

#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>

using engine::platform::AllocatorSettings;

namespace {
// Whether a texture-sized block is mapped on its own and goes back when freed, after a larger one
// was freed before (which by default would move such blocks into the heap for good).
bool TextureSizedBlocksGoBack() {
    constexpr size_t Large = 8u << 20, TextureSized = 1u << 20;
    void* large = std::malloc(Large);
    if (!large) return false;
    std::memset(large, 1, Large);
    std::free(large);
    const size_t mappedBefore = mallinfo2().hblkhd;
    auto* block = static_cast<char*>(std::malloc(TextureSized));
    if (!block) return false;
    std::memset(block, 1, TextureSized);
    const bool mapped = mallinfo2().hblkhd >= mappedBefore + TextureSized;
    std::free(block);
    return mapped && mallinfo2().hblkhd == mappedBefore;
}
} // namespace

// In a process of its own: free space that earlier tests left in this one's heap would serve the
// block without a mapping whatever the settings.
TEST(AllocatorSettingsTest, ALargeBlockIsMappedOnItsOwnAndReturnedWhenFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator stands in for glibc's, whose figures then stay at zero";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            AllocatorSettings::Apply();
            std::_Exit(TextureSizedBlocksGoBack() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
#endif
