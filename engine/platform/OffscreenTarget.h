#pragma once

#include <memory>

#include <SDL.h>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// A software renderer drawing into a plain surface: frames without any display, the same pixels
// on every run.
class OffscreenTarget {
public:
    // Null, with a log line, when the surface or the renderer cannot be made.
    static std::unique_ptr<OffscreenTarget> Create(int width, int height);

    SDL_Renderer* Renderer() const { return _renderer.get(); }
    // The surface's pixel layout.
    Uint32 TargetFormat() const { return _surface->format->format; }

private:
    OffscreenTarget(SurfaceHandle surface, RendererHandle renderer);

    // Declared first so that it outlives the renderer that draws into it.
    SurfaceHandle _surface;
    RendererHandle _renderer;
};

} // namespace engine::platform
