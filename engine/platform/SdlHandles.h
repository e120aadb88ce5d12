/*
 * Gives each SDL object type a unique_ptr alias sharing one stateless deleter, whose overloads
 * pick the matching SDL call by pointer type; null handles never reach it.
 */
#pragma once

#include <memory>

#include <SDL.h>

namespace engine::platform {

// Owning pointers for SDL objects, so every early return frees what was made.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    // SDL frees a renderer's textures along with it, so a TextureHandle must be released before
    // the renderer that made it.
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using GameControllerHandle = std::unique_ptr<SDL_GameController, SdlDeleter>;

} // namespace engine::platform
