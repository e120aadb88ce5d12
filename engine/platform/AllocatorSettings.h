#pragma once

namespace engine::platform {

// How the C library's allocator is told to hand memory back. Textures, rasters and sounds are
// large blocks that come and go (a picture scaling in draws a few full-screen rasters); by
// default glibc raises its threshold for mapping a block of its own to the largest block freed,
// after which such blocks come from the heap and their pages stay with the process once freed.
// A fixed threshold maps each one alone and returns it whole when it is freed.
class AllocatorSettings {
public:
    // Before the first thread and the first large allocation.
    static void Apply();
};

} // namespace engine::platform
