/*
 * Builds a software renderer over a 32-bit RGBA surface in memory, checking the size, the surface
 * and the renderer in turn, so that a target that exists has both parts.
 */
#include "engine/platform/OffscreenTarget.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::platform {

OffscreenTarget::OffscreenTarget(SurfaceHandle surface, RendererHandle renderer)
    : _surface(std::move(surface)), _renderer(std::move(renderer)) {}

std::unique_ptr<OffscreenTarget> OffscreenTarget::Create(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Write("Offscreen target needs a positive size, not " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface) {
        Log::Write(std::string("Offscreen surface failed: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer draws straight into this surface's memory and does not own it, so both handles
    // move into the target together.
    RendererHandle renderer{SDL_CreateSoftwareRenderer(surface.get())};
    if (!renderer) {
        Log::Write(std::string("Offscreen renderer failed: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<OffscreenTarget>(new OffscreenTarget(std::move(surface), std::move(renderer)));
}

} // namespace engine::platform
