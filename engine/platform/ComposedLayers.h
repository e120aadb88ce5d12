#pragma once

#include <cstddef>
#include <cstdint>

#include <SDL.h>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// The bottom of a frame that has stayed the same for a while (the background, the panels behind
// the one in front), kept in a texture of the target's size once drawn, so that the frames after
// copy it whole and draw only the graphics above it. It is read back from the target rather than
// drawn into a texture of its own: SDL's software renderer maps each texture's blit again,
// allocating, whenever the surface it is copied to changes.
class ComposedLayers {
public:
    ComposedLayers(SDL_Renderer* renderer, Uint32 targetFormat) : _renderer(renderer), _format(targetFormat) {}

    // How many graphics, from the first drawn, the texture holds; 0 while it holds none.
    size_t Count() const { return _count; }
    SDL_Texture* Texture() const { return _texture.get(); }
    // Whether the texture was composed for a target of this size.
    bool Fits(SDL_Point size) const { return _size.x == size.x && _size.y == size.y; }

    // Counts a drawn frame; a texture that has held nothing for a while goes, its memory with it.
    void NextFrame();
    // Takes what the target shows, of this size, as the first count graphics: read back into the
    // texture, in the target's own layout, so that it is the very pixels the target had.
    void Capture(SDL_Point size, size_t count);
    // The graphics it holds changed, or the target did: it holds none. The texture stays a while
    // for the next composition, which a changing frame soon makes.
    void Forget() { _count = 0; }

private:
    SDL_Renderer* _renderer;
    Uint32 _format;
    TextureHandle _texture;
    SDL_Point _size{};
    size_t _count = 0;
    uint64_t _frame = 0;
    uint64_t _lastHeld = 0;
};

} // namespace engine::platform
