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
// times slower than a one-to-one copy, and a colour-modulated copy slower than a plain one. An
// arrangement is composed only once it is drawn in three frames in a row, so a size that animates,
// even one that eases to a stop, makes no textures; a colour held for a few frames is then composed into texels of its own, so
// a tint that animates makes none either.
class ComposedSpriteCache {
public:
    // A piece of the sprite's texture and where it goes, in target pixels.
    struct Piece {
        SDL_Rect Source;
        SDL_Rect Target;
    };

    // A composed texture, and whether the tint's colour is in its texels: copied then with white,
    // only the tint's alpha left to apply.
    struct Composition {
        SDL_Texture* Texture = nullptr;
        bool ColourBaked = false;
    };

    explicit ComposedSpriteCache(SDL_Renderer* renderer) : _renderer(renderer) {}

    void NextFrame() { ++_frame; }
    // The compositions drawn so far this frame stay while the frame's composed layers hold them,
    // however long they go undrawn: when the layers break, the graphics drawn again find them.
    void HoldDrawn();
    // The layers broke: what they held goes, unused, as any other composition does.
    void ReleaseHeld();
    // The pieces of the named sprite's texture composed in a texture of the bounds' size, each
    // where its target lies within the bounds; no texture where they are to be drawn one by one.
    // Translucent and opaque copies get textures of their own: SDL re-maps a texture's blit,
    // allocating, each time its alpha modulation turns on or off, which one texture shared by a
    // translucent and an opaque control would do twice a frame. The content version tells what
    // the named texture holds, where that changes (a glyph page, as glyphs are added): pieces
    // composed from an older version are composed again.
    Composition Find(const std::string& name, SDL_Texture* texture, SDL_Point textureSize, const SDL_Rect& bounds,
                     const std::vector<Piece>& pieces, SDL_Color tint, uint64_t contentVersion = 0);

private:
    // The arrangement composed in one colour.
    struct Coloured {
        SDL_Color Colour{};
        // The first frame of the run of frames it has been drawn in.
        uint64_t Since = 0;
        uint64_t LastUsed = 0;
        TextureHandle Composed;
    };
    struct Entry {
        std::string Name;
        uint64_t ContentVersion = 0;
        SDL_Point TextureSize{};
        SDL_Point Size{};
        bool Translucent = false;
        // Targets relative to the bounds' top-left.
        std::vector<Piece> Pieces;
        // In the sprite's own colours, for tints that change.
        TextureHandle Composed;
        // The first frame of the run of frames it has been drawn in.
        uint64_t Since = 0;
        uint64_t LastUsed = 0;
        std::vector<Coloured> Colours;
        uint64_t ComposedUsed = 0;
        bool Held = false;
    };

    bool Matches(const Entry& entry, const std::string& name, uint64_t contentVersion, SDL_Point textureSize,
                 const SDL_Rect& bounds, const std::vector<Piece>& pieces, bool translucent) const;
    // The entry's texture in the colour, once the colour has been drawn for a few frames running.
    SDL_Texture* InColour(Entry& entry, SDL_Texture* texture, SDL_Color colour);
    TextureHandle Compose(SDL_Texture* texture, SDL_Point size, const std::vector<Piece>& pieces,
                          SDL_Color colour) const;
    void Evict();
    // Moves the entry, without its textures, to the spares; the caller erases what is left.
    void Retire(Entry& entry);
    // A fresh entry, in the storage of one retired earlier where there is one.
    Entry& NewEntry();
    static size_t TexturesOf(const Entry& entry);

    SDL_Renderer* _renderer;
    std::vector<Entry> _entries;
    // Retired entries, kept for their names' and pieces' storage: a size that animates makes a new
    // arrangement every frame, which then takes no allocation.
    std::vector<Entry> _spare;
    uint64_t _frame = 1;
};

} // namespace engine::platform
