/*
 * Points the renderer at a new, cleared texture while the callback draws, then puts the previous
 * target back.
 */
#include "engine/platform/ComposedTexture.h"

namespace engine::platform {

TextureHandle ComposedTexture(SDL_Renderer* renderer, SDL_Point size, SDL_Texture* source, SDL_Color colour,
                              const std::function<void()>& draw) {
    TextureHandle composed{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y)};
    if (!composed) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, composed.get()) != 0) return nullptr;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureColorMod(source, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(source, 255);
    // Unblended, texels are written whole, alpha included; blending here and again on the later
    // copy would apply their alpha twice. Where pieces overlap, the later one replaces the
    // earlier.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    draw();
    // The source keeps the modulation and blend mode set above, so its next copy has to set its
    // own.
    SDL_SetRenderTarget(renderer, previous);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(composed.get(), SDL_BLENDMODE_BLEND);
    return composed;
}

} // namespace engine::platform
