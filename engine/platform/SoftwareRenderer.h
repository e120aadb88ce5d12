#pragma once

#include <SDL.h>

namespace engine::platform {

// SDL's software renderer: it draws on the CPU, its textures are plain memory of its own.
inline bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The layout the software renderer blends a texture fastest in: the target's own, with alpha;
// unknown when the target is not 32 bits a pixel. A texture laid out otherwise goes through a
// converting blitter, texel by texel, every frame. (An opaque one copies fastest in the target's
// very layout, row by row.)
inline Uint32 TextureFormatFor(Uint32 targetFormat) {
    int bits = 0;
    Uint32 red = 0, green = 0, blue = 0, alpha = 0;
    if (!SDL_PixelFormatEnumToMasks(targetFormat, &bits, &red, &green, &blue, &alpha) || bits != 32)
        return SDL_PIXELFORMAT_UNKNOWN;
    if (alpha == 0) alpha = ~(red | green | blue);
    return SDL_MasksToPixelFormatEnum(32, red, green, blue, alpha);
}

} // namespace engine::platform
