/*
 * Turns what a renderer holds into a PNG file in three steps: the pixels are read into a surface,
 * encoded into a string and handed to the atomic writer. A step that fails is logged and ends the
 * work, so nothing is written unless the encoding succeeded. CaptureScreen stands apart and passes
 * its request to the current backend.
 */
#include "engine/platform/Screenshot.h"

#include <optional>
#include <string>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/ImageLibrary.h"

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
    // Rows may be padded, so the surface's own pitch is passed: at width 3 a row holds 9 bytes of
    // colour but may take 12.
    if (!pixels || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) != 0) {
        Log::Write(std::string("Screenshot failed: cannot read the frame: ") + SDL_GetError());
        return nullptr;
    }
    return pixels;
}

namespace {

// The PNG in memory, so that the file is written by one checked step.
std::optional<std::string> EncodePng(SDL_Surface* pixels) {
    std::string bytes;
    SDL_RWops* sink = SDL_AllocRW();
    if (!sink) return std::nullopt;
    sink->hidden.unknown.data1 = &bytes;
    // SDL counts objects, not bytes: a call with size 4 and count 10 appends 40 bytes and returns
    // 10. A smaller return would read as a failed write.
    sink->write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ops->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The string only grows at its end, so the position is the same as the size. A seek by 0 from
    // the current place or the end reports it; a real move is refused with -1.
    sink->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(ops->hidden.unknown.data1)->size());
        return offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? size : -1;
    };
    // Frees the SDL_RWops alone; the string belongs to EncodePng, which still has to return it.
    sink->close = [](SDL_RWops* ops) {
        SDL_FreeRW(ops);
        return 0;
    };
    if (ImageLibrary::SavePng(pixels, sink, 1) != 0) return std::nullopt;
    return bytes;
}

} // namespace

bool SaveRendererPixels(SDL_Renderer* renderer, const std::filesystem::path& file) {
    const SurfaceHandle pixels = ReadRendererPixels(renderer);
    if (!pixels) return false;
    const std::optional<std::string> png = EncodePng(pixels.get());
    if (!png) {
        Log::Write(std::string("Screenshot failed: cannot encode the frame: ") + SDL_GetError());
        return false;
    }
    if (const std::optional<std::string> failure = AtomicFileWriter::Write(file, *png)) {
        Log::Write("Screenshot failed: cannot write " + file.string() + ": " + *failure);
        return false;
    }
    return true;
}

} // namespace engine::platform
