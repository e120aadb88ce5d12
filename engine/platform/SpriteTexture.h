#pragma once

#include <SDL.h>

namespace engine::platform {

// A sprite's texture with its size in texels; opaque when every texel has full alpha, so it can
// be copied without blending.
struct SpriteTexture {
    SDL_Texture* Texture = nullptr;
    int Width = 0;
    int Height = 0;
    bool Opaque = false;
};

} // namespace engine::platform
