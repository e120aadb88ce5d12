#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// The renderer's textures by the names meshes use: "" is plain colour, "glyphs/<i>" page i of the
// glyph atlas (uploaded again when the page has changed), any other name a sprite ("cell", or
// "sprite/cell"), loaded once from Sprites/<name>.svg or .png of the resources. Every texture
// keeps straight alpha, blends normally and is filtered linearly. Loading a sprite also records
// its pixel size for the UI's sliced and aspect-keeping geometry.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);

    // Null for plain colour and for a texture that cannot be had (logged; drawn plain).
    SDL_Texture* Find(const std::string& name);

    // Loads every sprite in the resource roots, so sizes are known before the first frame.
    void PreloadSprites();

private:
    struct GlyphPage {
        TextureHandle Texture;
        uint64_t Version = 0;
    };

    SDL_Texture* Sprite(const std::string& name);
    SDL_Texture* Glyphs(std::string_view page);
    TextureHandle Upload(SDL_Surface& surface) const;

    SDL_Renderer* _renderer;
    // A null entry remembers a sprite that failed, so it is reported once.
    std::unordered_map<std::string, TextureHandle> _sprites;
    std::vector<GlyphPage> _glyphPages;
    bool _reportedMissingPage = false;
};

} // namespace engine::platform
