#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/platform/SdlHandles.h"
#include "engine/platform/SpriteDiskCache.h"
#include "engine/platform/SpriteFile.h"
#include "engine/platform/SpriteLayoutIndex.h"
#include "engine/platform/SpriteRasterSet.h"

namespace engine::platform {

// The renderer's textures by the names meshes use: "" is plain colour, "glyphs/<i>" page i of the
// glyph atlas (its changed rows uploaded again when the page has changed; only the page's top rows
// that glyphs reach, so the texture may be shorter than the page), any other name a
// sprite ("cell", or "sprite/cell") from Sprites/<name>.svg or .png of the resources. An SVG is
// drawn when it is first drawn, at the size it is drawn at, and kept on disk for the next start;
// a screen not shown yet costs nothing. Every texture keeps straight alpha, blends normally and is
// filtered linearly.
class TextureCache {
public:
    using SpriteTexture = platform::SpriteTexture;

    // With the disk cache of the environment's cache folder. Sprites are uploaded in the layout
    // of targetFormat, the renderer's target (with alpha unless opaque); unknown to let SDL choose.
    explicit TextureCache(SDL_Renderer* renderer, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN);
    TextureCache(SDL_Renderer* renderer, SpriteDiskCache disk, Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null for plain colour and for a texture that cannot be had (logged; drawn plain). A sprite
    // comes at its resting density, as FindSprite without a size.
    SDL_Texture* Find(const std::string& name);

    // The sprite rasterised for the size in pixels at which its whole picture (texture
    // coordinates 0 to 1) is drawn; 0 x 0 for its own size, twice that for small SVGs. Bitmaps
    // come as they are. A null Texture for a sprite that cannot be had.
    SpriteTexture FindSprite(const std::string& name, int pixelWidth, int pixelHeight);

    static bool IsSprite(std::string_view name);
    // The glyph page a texture name stands for; none for a sprite's name or a page name past reading.
    static std::optional<int> GlyphPageIndex(std::string_view name);

    // A sprite a frame is about to draw, at the size in pixels FindSprite will be asked for.
    struct SpriteRequest {
        std::string_view Name;
        int PixelWidth = 0;
        int PixelHeight = 0;
    };
    // Draws the rasters these requests are going to need side by side on several threads, so
    // that FindSprite finds them ready, rather than drawing them one by one as it is asked.
    void DrawAhead(const std::vector<SpriteRequest>& requests);
    // Whether sprites were opened since the last call: the frame that shows them first (the
    // first frame, a screen opening) may have many to draw.
    bool TakeNewSprites();

    // Marks the start of a drawn frame: sizes that change from frame to frame are animating.
    // The last frame's new rasters go to disk now, after it was shown. What the start stored
    // before the first frame waits for the second, so that it does not hold up the first present.
    // Now and then the textures of sprites no drawn frame has used for a while go.
    void NextFrame();
    // Whether the last frame drew a sprite held at a size with a texture of another size, to be
    // replaced by its exact one in a frame soon: the frame is not yet the one to keep.
    bool ServedStandIns() const { return _servedStandIns; }
    // The size of the screen being drawn, which bounds the rasters kept on disk.
    void ServeScreen(int width, int height) {
        _disk.ServeScreen(width, height);
        _screenSide = std::max(width, height);
    }

    // For a target drawn only for pictures of single frames (the driver's screenshots): every
    // size is drawn exactly, none shared as if animating.
    void DrawEverySizeAtRest() { _everySizeAtRest = true; }

    // Lets the UI learn a sprite's size when it first asks, from the sprite's file or the disk
    // cache, without drawing it; until this cache goes.
    void ProvideSpriteSizes();

    // A frame is to be shown soon (a window opened): without a disk cache to read, the SVG loader
    // starts opening on a thread now rather than when the frame first draws.
    void ExpectFirstFrame();

    // SVG drawings made by this cache, none of them read from disk.
    int SvgDrawings() const;

private:
    struct GlyphPage {
        TextureHandle Texture;
        uint64_t Version = 0;
    };
    struct Sprite {
        // Empty for a sprite that is missing or failed to draw, so it is reported once.
        std::optional<SpriteFile> File;
        SpriteRasterSet Rasters;
    };

    // Looks names up without making a string of them, so drawing a frame allocates nothing.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // What a drawing of a sprite at a size needs: a resident texture, else a raster of
    // TexelsWide x TexelsHigh kept at Scale.
    struct Need {
        const SpriteTexture* Resident = nullptr;
        float Scale = 0.0f;
        int TexelsWide = 0;
        int TexelsHigh = 0;
    };

    Sprite& Entry(std::string_view name);
    Need Needed(Sprite& sprite, int pixelWidth, int pixelHeight);
    // The raster read from disk and kept; null when it is not there.
    const SpriteTexture* AddStored(Sprite& sprite, const Need& need);
    // The raster drawn for need, kept; the sprite is given up when there is none.
    SpriteTexture AddDrawn(Sprite& sprite, const Need& need, std::optional<SpriteFile::Raster> raster);
    SDL_Texture* Glyphs(std::string_view name);
    TextureHandle Upload(SDL_Surface& surface, bool opaque) const;
    // Null (logged) when the file cannot be read after all; the sprite is then drawn again.
    TextureHandle UploadStored(SpriteDiskCache::StoredRaster& stored) const;
    // A streaming texture of the layout for opaque or translucent sprites, its memory filled in
    // place by fill; null when it cannot be made or fill fails.
    TextureHandle Streamed(bool opaque, int width, int height,
                           const std::function<bool(Uint32 format, void* pixels, int pitch)>& fill) const;

    SDL_Renderer* _renderer;
    // The layouts sprites are uploaded in, translucent and opaque; unknown for SDL's choice.
    Uint32 _format;
    Uint32 _opaqueFormat;
    SpriteDiskCache _disk;
    std::optional<SpriteLayoutIndex> _shippedLayouts;
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> _sprites;
    std::vector<GlyphPage> _glyphPages;
    // Rasters, drawn or stored, go straight into streaming textures where those are plain memory;
    // elsewhere a streaming texture would keep a second copy of its texels.
    bool _readsIntoTextures = false;
    uint64_t _frame = 0;
    int _lostDrawings = 0; // made by sprites that have since failed
    bool _providesSizes = false;
    bool _newSprites = false;
    bool _everySizeAtRest = false;
    bool _servedStandIns = false;
    int _screenSide = 0; // the longer side of the screen being drawn
    bool _reportedMissingPage = false;
};

} // namespace engine::platform
