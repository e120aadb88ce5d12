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
    // A sprite's texture with its size in texels; opaque when every texel has full alpha, so it
    // can be copied without blending.
    struct SpriteTexture {
        SDL_Texture* Texture = nullptr;
        int Width = 0;
        int Height = 0;
        bool Opaque = false;
    };

    explicit TextureCache(SDL_Renderer* renderer);

    // Null for plain colour and for a texture that cannot be had (logged; drawn plain).
    SDL_Texture* Find(const std::string& name);

    // The sprite rasterised for about the given drawn size in pixels; bitmaps come as they are.
    // A null Texture for a sprite that cannot be had.
    SpriteTexture FindSprite(const std::string& name, int pixelWidth, int pixelHeight);

    // Loads every sprite in the resource roots, so sizes are known before the first frame.
    void PreloadSprites();

private:
    struct GlyphPage {
        TextureHandle Texture;
        uint64_t Version = 0;
    };

    struct LoadedTexture {
        TextureHandle Handle;
        SpriteTexture Sprite;
    };

    const SpriteTexture& Sprite(const std::string& name);
    SDL_Texture* Glyphs(std::string_view page);
    TextureHandle Upload(SDL_Surface& surface) const;

    SDL_Renderer* _renderer;
    // A null entry remembers a sprite that failed, so it is reported once.
    std::unordered_map<std::string, LoadedTexture> _sprites;
    std::vector<GlyphPage> _glyphPages;
    bool _reportedMissingPage = false;
};

} // namespace engine::platform
