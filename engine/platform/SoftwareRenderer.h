#pragma once

#include <SDL.h>

namespace engine::platform {

// SDL's software renderer: it draws on the CPU, its textures are plain memory of its own.
inline bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

} // namespace engine::platform
