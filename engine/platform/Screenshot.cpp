#include "engine/platform/Screenshot.h"

#include <string>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/platform/Backend.h"

namespace engine::platform {

bool CaptureScreen(const std::filesystem::path& file) {
    Backend* backend = Backend::Current();
    if (!backend) {
        Log::Write("Screenshot " + file.string() + " skipped: nothing is drawn in this run");
        return false;
    }
    return backend->Capture(file);
}

SurfaceHandle ReadRendererPixels(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Write(std::string("Screenshot failed: no frame to read: ") + SDL_GetError());
        return nullptr;
    }
    // Opaque RGB: a window's back buffer need not hold a meaningful alpha.
    SurfaceHandle pixels{SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24)};
    if (!pixels || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) != 0) {
        Log::Write(std::string("Screenshot failed: cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    return pixels;
}

bool SaveRendererPixels(SDL_Renderer* renderer, const std::filesystem::path& file) {
    const SurfaceHandle pixels = ReadRendererPixels(renderer);
    if (!pixels) return false;
    if (IMG_SavePNG(pixels.get(), file.string().c_str()) != 0) {
        Log::Write("Screenshot failed: cannot write " + file.string() + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine::platform
