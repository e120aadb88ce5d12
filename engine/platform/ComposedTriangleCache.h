#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// Textured triangles that stay the same from frame to frame, drawn once into a texture of their
// bounds, which every frame then copies: SDL's software renderer fills triangles several times
// slower than it blends a copy. A sliced panel under a quarter-turned board is one: upright on the
// screen, its texture turned, so it is not copied as a sprite. Triangles that move (a tumbling
// grid) are drawn as they are: they are composed only once drawn in two frames in a row.
class ComposedTriangleCache {
public:
    explicit ComposedTriangleCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    void NextFrame() { ++_frame; }
    // The triangles (target pixels, the tint in their colours) drawn from the named sprite's
    // texture, composed in a texture of the bounds' size to be copied there, blended and untinted;
    // null while they are to be drawn as triangles. The bounds enclose every triangle.
    SDL_Texture* Find(const std::string& name, SDL_Texture* texture, SDL_Point textureSize, const SDL_Rect& bounds,
                      const std::vector<SDL_Vertex>& triangles);

private:
    struct Entry {
        std::string Name;
        SDL_Point TextureSize{};
        SDL_Point Size{};
        // Positions relative to the bounds' top-left.
        std::vector<SDL_Vertex> Triangles;
        uint64_t LastUsed = 0;
        TextureHandle Composed;
    };

    static bool Matches(const Entry& entry, const std::string& name, SDL_Point textureSize, const SDL_Rect& bounds,
                        const std::vector<SDL_Vertex>& triangles);
    TextureHandle Compose(SDL_Texture* texture, const Entry& entry) const;
    // An entry for new triangles: a stale one's storage where there is one.
    Entry& Fresh();
    void Evict();

    SDL_Renderer* _renderer;
    std::vector<Entry> _entries;
    uint64_t _frame = 1;
};

} // namespace engine::platform
