#include "engine/platform/SdlFontFace.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/SdlHandles.h"

namespace engine::platform {

namespace {
// Any size will do: each use sets its own.
constexpr int OpeningSize = 40;

// The smallest rect holding every pixel that is not fully transparent; empty when there is none.
// A row is scanned from each end only as far as its first ink.
SDL_Rect InkBounds(SDL_Surface& surface) {
    const Uint32 alphaBits = surface.format->Amask;
    int left = surface.w, right = -1, top = surface.h, bottom = -1;
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        const auto inked = [row, alphaBits](int x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * 4, 4);
            return alphaBits == 0 || (pixel & alphaBits) != 0;
        };
        int first = 0;
        while (first < surface.w && !inked(first)) ++first;
        if (first == surface.w) continue;
        int last = surface.w - 1;
        while (!inked(last)) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    SDL_UnlockSurface(&surface);
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}
} // namespace

std::unique_ptr<SdlFontFace> SdlFontFace::Open(const FontFile& file) {
    // FreeType reads a glyph in many small reads, from a file each a seek and a read call: from
    // the mapped file they are copies. A file that cannot be mapped is read as a file.
    std::unique_ptr<MappedFile> bytes = MappedFile::Open(file.Path);
    TTF_Font* font = bytes && bytes->Size() <= static_cast<size_t>(std::numeric_limits<int>::max())
                         ? TTF_OpenFontIndexRW(SDL_RWFromConstMem(bytes->Data(), static_cast<int>(bytes->Size())), 1,
                                               OpeningSize, file.FaceIndex)
                         : TTF_OpenFontIndex(file.Path.c_str(), OpeningSize, file.FaceIndex);
    if (!font) {
        Log::Write("Font " + file.Path + " cannot be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontStyle(font, (file.SyntheticBold ? TTF_STYLE_BOLD : 0) | (file.SyntheticItalic ? TTF_STYLE_ITALIC : 0));
    return std::unique_ptr<SdlFontFace>(new SdlFontFace(font, OpeningSize, std::move(bytes)));
}

SdlFontFace::~SdlFontFace() { TTF_CloseFont(_font); }

int SdlFontFace::Resolution(float pixelsPerUnit) {
    // FreeType takes whole dots per inch: the raster's size is within 0.7% of the scale's.
    constexpr float Highest = 72.0f * 64.0f;
    return static_cast<int>(std::clamp(std::round(pixelsPerUnit * UnitResolution), 1.0f, Highest));
}

void SdlFontFace::UseSize(int size, int resolution) {
    if (size == _size && resolution == _resolution) return;
    const auto dpi = static_cast<unsigned>(resolution);
    if (TTF_SetFontSizeDPI(_font, size, dpi, dpi) != 0) {
        Log::Write("Font size " + std::to_string(size) + " at " + std::to_string(resolution) +
                   " dpi cannot be set: " + TTF_GetError());
        return;
    }
    _size = size;
    _resolution = resolution;
}

bool SdlFontFace::HasGlyph(char32_t codePoint) const { return TTF_GlyphIsProvided32(_font, codePoint) != 0; }

FontMetrics SdlFontFace::Metrics(int size) {
    if (const auto it = _metrics.find(size); it != _metrics.end()) return it->second;
    UseSize(size, UnitResolution);
    const FontMetrics metrics{static_cast<float>(TTF_FontAscent(_font)), static_cast<float>(-TTF_FontDescent(_font)),
                              static_cast<float>(TTF_FontLineSkip(_font))};
    return _metrics.emplace(size, metrics).first->second;
}

float SdlFontFace::Advance(int size, char32_t codePoint) {
    const uint64_t key = Key(size, codePoint);
    if (const auto it = _advances.find(key); it != _advances.end()) return it->second;
    UseSize(size, UnitResolution);
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(_font, codePoint, &minX, &maxX, &minY, &maxY, &advance);
    return _advances.emplace(key, static_cast<float>(advance)).first->second;
}

GlyphQuad SdlFontFace::Glyph(int size, char32_t codePoint, float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0.0f && std::isfinite(pixelsPerUnit))) pixelsPerUnit = 1.0f;
    const GlyphKey key{Key(size, codePoint), pixelsPerUnit};
    if (const auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    UseSize(size, Resolution(pixelsPerUnit));
    return _glyphs.emplace(key, Render(codePoint, pixelsPerUnit)).first->second;
}

GlyphQuad SdlFontFace::Render(char32_t codePoint, float pixelsPerUnit) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(_font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return {};
    SurfaceHandle surface{TTF_RenderGlyph32_Blended(_font, codePoint, SDL_Color{255, 255, 255, 255})};
    if (!surface) return {};
    const SDL_Rect ink = InkBounds(*surface);
    if (ink.w == 0) return {};
    const auto placement = GlyphAtlas::Instance().Add(*surface, ink);
    if (!placement) return {};
    // SDL_ttf puts the pen at column max(0, -minX) and the baseline under row max(ascent, maxY),
    // growing the surface upwards for glyphs taller than the font's ascent.
    const int penColumn = std::max(0, -minX);
    const int baselineRow = std::max(TTF_FontAscent(_font), maxY);
    // Pixels of the screen the glyph was rendered for, in canvas units: drawn there, it is copied
    // one to one.
    const Rect box{static_cast<float>(ink.x - penColumn) / pixelsPerUnit,
                   static_cast<float>(baselineRow - (ink.y + ink.h)) / pixelsPerUnit,
                   static_cast<float>(ink.w) / pixelsPerUnit, static_cast<float>(ink.h) / pixelsPerUnit};
    return {box, placement->Page, GlyphAtlas::UvRect(placement->Pixels)};
}

} // namespace engine::platform
