#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/math/Rect.h"
#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// The rendered glyphs of every font, packed in shelves on pages of coverage, a byte a texel. A
// page's texture is white with the coverage as alpha, so a vertex tint colours them: the page is
// kept a quarter of its texture's size and widened as it is uploaded. Meshes name page i
// "glyphs/<i>"; the renderer uploads again the rows of a page that changed since the version it
// holds.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;

    struct Placement {
        int Page = 0;
        SDL_Rect Pixels{}; // in the page, rows from the top
    };

    static GlyphAtlas& Instance();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Copies the source rect of a rendered glyph (32 bits a pixel, as SDL_ttf renders) into the
    // first page with room, opening a page when none has. Nullopt, with a log line, for a glyph
    // larger than a page.
    std::optional<Placement> Add(SDL_Surface& glyph, SDL_Rect source);
    // The UVs of placed pixels, (0, 0) at the page's bottom-left as for sprites.
    static Rect UvRect(SDL_Rect pixels);

    // The format of a page's texture, as UploadRows writes it.
    static constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_RGBA32;

    int PageCount() const { return static_cast<int>(_pages.size()); }
    // The page's coverage, an 8-bit surface of PageSize x PageSize.
    SDL_Surface* Page(int index) const;
    // Writes the page's rows into the same rows of a texture of TextureFormat, a few at a time
    // through a small buffer; false when SDL refuses them.
    bool UploadRows(int index, SDL_Rect rows, SDL_Texture& texture);
    // Changes with every glyph added to the page; never repeats, not even after Clear.
    uint64_t PageVersion(int index) const;
    // The full-width band of rows holding every glyph added to the page after the given version;
    // empty when none was. Rows below every shelf are never drawn from, so they need no upload.
    SDL_Rect RowsChangedSince(int index, uint64_t version) const;

    // Drops every page. Only while no font provider is alive (the last one to go calls it):
    // providers keep the places of the glyphs they added.
    void Clear() { _pages.clear(); }

private:
    GlyphAtlas() = default;

    struct Shelf {
        int Y = 0;
        int Height = 0;
        int Used = 0; // width taken from the left
        uint64_t Version = 0; // of the page when a glyph last went on this shelf
    };
    struct FreeDeleter {
        void operator()(void* memory) const { std::free(memory); }
    };
    struct PageState {
        // Calloc'd, so the rows no glyph has reached yet cost neither clearing nor memory.
        std::unique_ptr<void, FreeDeleter> Pixels;
        SurfaceHandle Surface; // over Pixels, so it goes first
        std::vector<Shelf> Shelves;
        uint64_t Version = 0;
    };

    std::optional<Placement> Reserve(int width, int height);
    // The alpha of one pixel of a rendered glyph, read straight from its format's alpha bits:
    // SDL_GetRGBA per pixel was most of the cost of placing a glyph.
    static Uint8 Alpha(const SDL_PixelFormat& format, Uint32 pixel) {
        if (format.Amask == 0) return 255;
        if (format.Aloss == 0) return static_cast<Uint8>((pixel & format.Amask) >> format.Ashift);
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(pixel, &format, &r, &g, &b, &a);
        return a;
    }
    static void CopyAlpha(SDL_Surface& glyph, SDL_Rect source, SDL_Surface& page, SDL_Point at);

    std::vector<PageState> _pages;
    // Rows widened to the texture's format on their way up; made on the first upload, then kept.
    std::vector<Uint8> _staging;
    uint64_t _lastVersion = 0;
};

} // namespace engine::platform
