#pragma once

#include <cstdint>

namespace engine::platform {

class Backend;

// Where the process's memory goes, to tell a leak from a cache that fills: the heap in use, the
// store's own allocations, and the two caches that grow with the texts drawn (font faces, one
// per family and style used, and glyph atlas pages).
struct MemoryFigures {
    uint64_t HeapInUse = 0;
    int64_t StoreBytes = 0;
    int FontFaces = 0;
    int GlyphPages = 0;

    static MemoryFigures Now(const Backend& backend);
};

} // namespace engine::platform
