#include "engine/platform/AllocatorSettings.h"

#include <cstdlib> // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::platform {

namespace {
// A 128 x 128 sprite's texels: below this a block is small enough to be reused from the heap.
constexpr int MappedBlockBytes = 64 * 1024;
// The helper threads (fonts, line breaking, sprites drawn ahead) each took an arena of their own
// that kept its pages after they ended; their allocations are few and short.
constexpr int Arenas = 1;
// Free memory past this at the heap's top goes back at once: glibc's default, which a large block
// freed before this call (by a library's start-up) may have raised along with the threshold.
constexpr int TrimBytes = 128 * 1024;
} // namespace

void AllocatorSettings::Apply() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, TrimBytes);
    mallopt(M_ARENA_MAX, Arenas);
#endif
}

} // namespace engine::platform
