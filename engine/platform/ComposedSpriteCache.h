#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// Sprites composed at the size they are drawn at: a sprite whose raster is not quite its drawn
// size, or the stretched pieces of a sliced panel, drawn once into a texture of their own, which
// every frame then copies texel for pixel. SDL's software renderer blends a scaled copy several
// times slower than a one-to-one copy. An arrangement is composed only once it is drawn in two
// frames in a row, so a size that animates makes no textures.
class ComposedSpriteCache {
public:
    // A piece of the sprite's texture and where it goes, in target pixels.
    struct Piece {
        SDL_Rect Source;
        SDL_Rect Target;
    };

    explicit ComposedSpriteCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    void NextFrame() { ++_frame; }
    // The pieces of the named sprite's texture composed in a texture of the bounds' size, each
    // where its target lies within the bounds; null where they are to be drawn one by one.
    // Translucent and opaque copies get textures of their own: SDL re-maps a texture's blit,
    // allocating, each time its alpha modulation turns on or off, which one texture shared by a
    // translucent and an opaque control would do twice a frame.
    SDL_Texture* Find(const std::string& name, SDL_Texture* texture, SDL_Point textureSize, const SDL_Rect& bounds,
                      const std::vector<Piece>& pieces, bool translucent);

private:
    struct Entry {
        std::string Name;
        SDL_Point TextureSize{};
        SDL_Point Size{};
        bool Translucent = false;
        // Targets relative to the bounds' top-left.
        std::vector<Piece> Pieces;
        TextureHandle Composed;
        uint64_t LastUsed = 0;
    };

    bool Matches(const Entry& entry, const std::string& name, SDL_Point textureSize, const SDL_Rect& bounds,
                 const std::vector<Piece>& pieces, bool translucent) const;
    TextureHandle Compose(SDL_Texture* texture, SDL_Point size, const std::vector<Piece>& pieces) const;
    void Evict();

    SDL_Renderer* _renderer;
    std::vector<Entry> _entries;
    uint64_t _frame = 1;
};

} // namespace engine::platform
