/*
 * Gathers allocator, SQLite and cache counters into one snapshot.
 */
#include "engine/platform/MemoryFigures.h"

#include <malloc.h>
#include <sqlite3.h>

#include "engine/platform/Backend.h"
#include "engine/platform/GlyphAtlas.h"

namespace engine::platform {

MemoryFigures MemoryFigures::Now(const Backend& backend) {
    const struct mallinfo2 heap = mallinfo2();
    // Heap blocks mapped directly count in hblkhd, not uordblks, hence the sum.
    return {heap.uordblks + heap.hblkhd, sqlite3_memory_used(), backend.OpenFontFaces(), GlyphAtlas::Instance().PageCount()};
}

} // namespace engine::platform
