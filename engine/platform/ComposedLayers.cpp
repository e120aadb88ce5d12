/*
 * Reads the finished pixels of the render target back into a streaming texture and reports how
 * many graphics they cover. A texture that stays empty is dropped after a spell of frames.
 */
#include "engine/platform/ComposedLayers.h"

namespace engine::platform {

namespace {
// Frames a texture that holds nothing is kept for.
constexpr uint64_t UnusedFrames = 120;
} // namespace

void ComposedLayers::NextFrame() {
    ++_frame;
    // Last held in frame 10, the texture goes in frame 131, the first where 10 + 120 is less than
    // the frame.
    if (_count > 0) _lastHeld = _frame;
    else if (_texture && _lastHeld + UnusedFrames < _frame) _texture.reset();
}

void ComposedLayers::Capture(SDL_Point size, size_t count) {
    // Zero until the read succeeds, so each early return leaves a texture that claims to hold
    // nothing.
    _count = 0;
    if (!_texture || !Fits(size)) {
        const Uint32 format = _format != SDL_PIXELFORMAT_UNKNOWN ? _format : Uint32{SDL_PIXELFORMAT_ARGB8888};
        _texture.reset(SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
        _size = size;
        if (!_texture) return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    Uint32 format = 0;
    SDL_QueryTexture(_texture.get(), &format, nullptr, nullptr, nullptr);
    if (SDL_LockTexture(_texture.get(), nullptr, &pixels, &pitch) != 0) return;
    const bool read = SDL_RenderReadPixels(_renderer, nullptr, format, pixels, pitch) == 0;
    SDL_UnlockTexture(_texture.get());
    if (read) _count = count;
}

} // namespace engine::platform
