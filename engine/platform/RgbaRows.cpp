#include "engine/platform/RgbaRows.h"

#include <cstdint>
#include <cstring>

namespace engine::platform {

namespace {
// As SDL converts them: the fourth byte keeps the source's alpha, also where the layout has no
// alpha of its own (RGB888), whose spare byte SDL leaves as it finds it.
uint32_t SwappedRedAndBlue(uint32_t texel) { return (texel & 0xFF00FF00u) | ((texel >> 16) & 0xFFu) | ((texel & 0xFFu) << 16); }

// Apart from converting in place, so that the compiler need not allow for rows that overlap.
void SwapRedAndBlue(const uint32_t* source, uint32_t* target, int width) {
    if (source == target) {
        for (int x = 0; x < width; ++x) target[x] = SwappedRedAndBlue(target[x]);
    } else {
        for (int x = 0; x < width; ++x) target[x] = SwappedRedAndBlue(source[x]);
    }
}
} // namespace

bool CopyRgbaRows(int width, int height, const void* source, int sourcePitch, Uint32 format, void* target, int targetPitch) {
    const bool swap = SDL_BYTEORDER == SDL_LIL_ENDIAN && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
    if (!swap && format != SDL_PIXELFORMAT_RGBA32)
        return SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, source, sourcePitch, format, target, targetPitch) == 0;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        const auto* from = static_cast<const unsigned char*>(source) + static_cast<ptrdiff_t>(y) * sourcePitch;
        auto* to = static_cast<unsigned char*>(target) + static_cast<ptrdiff_t>(y) * targetPitch;
        if (swap) {
            // Texel rows of SDL's surfaces and textures start 4-byte aligned.
            SwapRedAndBlue(reinterpret_cast<const uint32_t*>(from), reinterpret_cast<uint32_t*>(to), width);
        } else if (from != to) {
            std::memmove(to, from, rowBytes);
        }
    }
    return true;
}

} // namespace engine::platform
