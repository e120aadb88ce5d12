#pragma once

#include <functional>

#include <SDL.h>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// A transparent texture of the size holding what draw draws from source into it: the source's
// texels as they are, in the colour, alpha included, so that the texture copied blended shows
// what drawing them blended would. Null where the renderer cannot draw into a texture.
TextureHandle ComposedTexture(SDL_Renderer* renderer, SDL_Point size, SDL_Texture* source, SDL_Color colour,
                              const std::function<void()>& draw);

} // namespace engine::platform
