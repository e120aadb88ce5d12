#include "engine/platform/MemoryFigures.h"

#include <malloc.h>
#include <sqlite3.h>

#include "engine/platform/Backend.h"
#include "engine/platform/GlyphAtlas.h"

namespace engine::platform {

namespace {
uint64_t HeapBytesInUse() {
#ifdef __EMSCRIPTEN__
    // The browser's allocator has only the older form, whose int fields are enough for its heap.
    const struct mallinfo heap = mallinfo();
    return static_cast<uint64_t>(heap.uordblks) + static_cast<uint64_t>(heap.hblkhd);
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}
} // namespace

MemoryFigures MemoryFigures::Now(const Backend& backend) {
    return {HeapBytesInUse(), sqlite3_memory_used(), backend.OpenFontFaces(), GlyphAtlas::Instance().PageCount()};
}

} // namespace engine::platform
