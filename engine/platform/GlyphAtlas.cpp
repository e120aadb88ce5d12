/*
 * Packs the alpha of glyphs into square one-byte-per-pixel pages and widens changed rows to four
 * bytes for textures. Add has Reserve find room on a shelf, a horizontal strip of a page filled
 * from left to right, then copies the glyph there and stamps page and shelf with a new version. By
 * comparing PageVersion with the version it last uploaded, a caller can tell that a texture is
 * stale, ask RowsChangedSince for the rows and pass them to UploadRows. Shelves only fill up; no
 * space is given back here.
 */
#include "engine/platform/GlyphAtlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine::platform {

namespace {
// Transparent texels between glyphs, so linear filtering never picks up a neighbour.
constexpr int Padding = 2;
// Rows widened and uploaded at a time: 128 KB of buffer rather than a page's 4 MB.
constexpr int StagingRows = 32;

// A glyph goes on a shelf at most half as tall again as itself, so small glyphs do not waste the
// rows of large ones.
bool ShelfSuits(int shelfHeight, int height) { return shelfHeight >= height && shelfHeight <= height + height / 2 + Padding; }
} // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

SDL_Surface* GlyphAtlas::Page(int index) const {
    return index >= 0 && index < PageCount() ? _pages[static_cast<size_t>(index)].Surface.get() : nullptr;
}

uint64_t GlyphAtlas::PageVersion(int index) const {
    return index >= 0 && index < PageCount() ? _pages[static_cast<size_t>(index)].Version : 0;
}

// Gives one band from the first changed shelf to the last, including unchanged shelves between
// them. If shelves at rows 0 to 21 and 56 to 67 are newer than version and the one between is not,
// the result is y 0, height 68. An empty rectangle means nothing changed or there is no such page.
SDL_Rect GlyphAtlas::RowsChangedSince(int index, uint64_t version) const {
    if (index < 0 || index >= PageCount()) return {};
    int top = PageSize, bottom = 0;
    for (const Shelf& shelf : _pages[static_cast<size_t>(index)].Shelves) {
        if (shelf.Version <= version) continue;
        top = std::min(top, shelf.Y);
        bottom = std::max(bottom, shelf.Y + shelf.Height);
    }
    if (bottom <= top) return {};
    return {0, top, PageSize, std::min(bottom, PageSize) - top};
}

// Sends the rows in bands of at most StagingRows: 70 rows from 40 go as 32 at 40, 32 at 72 and 6
// at 104. The texture must be PageSize wide with alpha as the fourth byte in memory. A false
// result can leave earlier bands already uploaded, so the rows should not be counted as current.
bool GlyphAtlas::UploadRows(int index, SDL_Rect rows, SDL_Texture& texture) {
    const SDL_Surface* page = Page(index);
    if (!page) return false;
    constexpr int Pitch = PageSize * 4;
    if (_staging.empty()) _staging.resize(static_cast<size_t>(StagingRows) * Pitch);
    for (int y = rows.y; y < rows.y + rows.h; y += StagingRows) {
        const SDL_Rect band{0, y, PageSize, std::min(StagingRows, rows.y + rows.h - y)};
        for (int row = 0; row < band.h; ++row) {
            const Uint8* from = static_cast<const Uint8*>(page->pixels) + (y + row) * page->pitch;
            Uint8* to = _staging.data() + static_cast<ptrdiff_t>(row) * Pitch;
            for (int x = 0; x < PageSize; ++x) {
                to[x * 4] = to[x * 4 + 1] = to[x * 4 + 2] = 255;
                to[x * 4 + 3] = from[x];
            }
        }
        if (SDL_UpdateTexture(&texture, &band, _staging.data(), Pitch) != 0) return false;
    }
    return true;
}

// Pixel rows count down from the top, the result's y up from the bottom. With a PageSize of 1024,
// pixels {256, 0, 128, 64} give {0.25, 0.9375, 0.125, 0.0625}.
Rect GlyphAtlas::UvRect(SDL_Rect pixels) {
    constexpr auto size = static_cast<float>(PageSize);
    return {static_cast<float>(pixels.x) / size, 1.0f - static_cast<float>(pixels.y + pixels.h) / size,
            static_cast<float>(pixels.w) / size, static_cast<float>(pixels.h) / size};
}

// Takes the first page with a suiting shelf or room below its last one, so a new shelf on an early
// page wins over an existing shelf on a later page. A glyph 20 high needs 22 rows with padding and
// accepts shelves 22 to 35 high. The placement returned leaves out the padding, which lies to the
// right and below.
std::optional<GlyphAtlas::Placement> GlyphAtlas::Reserve(int width, int height) {
    const int paddedWidth = width + Padding, paddedHeight = height + Padding;
    for (size_t p = 0; p < _pages.size(); ++p) {
        PageState& page = _pages[p];
        for (Shelf& shelf : page.Shelves) {
            if (!ShelfSuits(shelf.Height, paddedHeight) || shelf.Used + paddedWidth > PageSize) continue;
            const Placement placement{static_cast<int>(p), {shelf.Used, shelf.Y, width, height}};
            shelf.Used += paddedWidth;
            return placement;
        }
        const int top = page.Shelves.empty() ? 0 : page.Shelves.back().Y + page.Shelves.back().Height;
        if (top + paddedHeight <= PageSize) {
            page.Shelves.push_back({top, paddedHeight, paddedWidth});
            return Placement{static_cast<int>(p), {0, top, width, height}};
        }
    }
    // Zeroed memory keeps the padding transparent, since no copy writes there. SDL does not take
    // ownership of pixels passed this way, so the page must keep them for as long as the surface.
    std::unique_ptr<void, FreeDeleter> pixels{std::calloc(PageSize, PageSize)};
    SurfaceHandle surface{pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), PageSize, PageSize, 8, PageSize,
                                                                      SDL_PIXELFORMAT_INDEX8)
                                 : nullptr};
    if (!surface) {
        Log::Write(std::string("No memory for a glyph page: ") + SDL_GetError());
        return std::nullopt;
    }
    _pages.push_back({std::move(pixels), std::move(surface), {{0, paddedHeight, paddedWidth}}, 0});
    return Placement{PageCount() - 1, {0, 0, width, height}};
}

std::optional<GlyphAtlas::Placement> GlyphAtlas::Add(SDL_Surface& glyph, SDL_Rect source) {
    // Must come before Reserve, which opens a new page without checking that the glyph fits on it.
    if (source.w + Padding > PageSize || source.h + Padding > PageSize) {
        Log::Write("A glyph of " + std::to_string(source.w) + "x" + std::to_string(source.h) +
                   " pixels is larger than a glyph page; it is not drawn");
        return std::nullopt;
    }
    const auto placement = Reserve(source.w, source.h);
    if (!placement) return std::nullopt;
    PageState& page = _pages[static_cast<size_t>(placement->Page)];
    CopyAlpha(glyph, source, *page.Surface, {placement->Pixels.x, placement->Pixels.y});
    // The counter is shared by all pages, so a later change has a higher number whichever page it
    // falls on.
    page.Version = ++_lastVersion;
    // Shelves of a page start at different rows, so y alone identifies the one just used.
    for (Shelf& shelf : page.Shelves)
        if (shelf.Y == placement->Pixels.y) shelf.Version = page.Version;
    return placement;
}

// The source rectangle must lie within the glyph and the target within the page; neither is
// checked.
void GlyphAtlas::CopyAlpha(SDL_Surface& glyph, SDL_Rect source, SDL_Surface& page, SDL_Point at) {
    assert(glyph.format->BytesPerPixel == 4);
    SDL_LockSurface(&glyph);
    for (int y = 0; y < source.h; ++y) {
        const auto* from = static_cast<const Uint8*>(glyph.pixels) + (source.y + y) * glyph.pitch;
        auto* to = static_cast<Uint8*>(page.pixels) + (at.y + y) * page.pitch + at.x;
        for (int x = 0; x < source.w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, from + (source.x + x) * 4, 4);
            to[x] = Alpha(*glyph.format, pixel);
        }
    }
    SDL_UnlockSurface(&glyph);
}

} // namespace engine::platform
