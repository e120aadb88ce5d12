#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/platform/FontLocator.h"
#include "engine/core/MappedFile.h"
#include "engine/ui/FontProvider.h"

namespace engine::platform {

// One open face of a font file, at whatever size is asked for, with its metrics and its glyphs'
// atlas places cached per size. Metrics and advances are in canvas units (a point at 72 dots per
// inch, one unit); glyphs are rendered for the screen's pixels per unit, at that many times 72 dots
// per inch, so a size keeps its points on any screen. SDL_ttf must be initialised while it exists.
class SdlFontFace {
public:
    // Null, with a log line, when the file cannot be opened.
    static std::unique_ptr<SdlFontFace> Open(const FontFile& file);
    ~SdlFontFace();
    SdlFontFace(const SdlFontFace&) = delete;
    SdlFontFace& operator=(const SdlFontFace&) = delete;

    bool HasGlyph(char32_t codePoint) const;
    FontMetrics Metrics(int size);
    float Advance(int size, char32_t codePoint);
    // Renders the glyph into the glyph atlas on first use for each resolution.
    GlyphQuad Glyph(int size, char32_t codePoint, float pixelsPerUnit);
    // Forgets where its glyphs are, as the atlas is about to be emptied.
    void ForgetGlyphs() { _glyphs.clear(); }

private:
    static constexpr int UnitResolution = 72;

    SdlFontFace(TTF_Font* font, int size, std::unique_ptr<MappedFile> bytes)
        : _font(font), _size(size), _bytes(std::move(bytes)) {}
    static uint64_t Key(int size, char32_t codePoint) { return (static_cast<uint64_t>(size) << 32) | codePoint; }
    // Two screens whose scales round to one resolution still place their glyphs by their own scale.
    struct GlyphKey {
        uint64_t SizeAndCodePoint;
        float PixelsPerUnit;
        bool operator==(const GlyphKey&) const = default;
    };
    struct GlyphKeyHash {
        size_t operator()(const GlyphKey& key) const {
            return std::hash<uint64_t>{}(key.SizeAndCodePoint) ^ (std::hash<float>{}(key.PixelsPerUnit) << 1);
        }
    };
    static int Resolution(float pixelsPerUnit);
    void UseSize(int size, int resolution);
    GlyphQuad Render(char32_t codePoint, float pixelsPerUnit);

    TTF_Font* _font;
    int _size;
    int _resolution = UnitResolution;
    // What the font reads from, when mapped; closed after the font.
    std::unique_ptr<MappedFile> _bytes;
    std::unordered_map<int, FontMetrics> _metrics;
    std::unordered_map<uint64_t, float> _advances;
    std::unordered_map<GlyphKey, GlyphQuad, GlyphKeyHash> _glyphs;
};

} // namespace engine::platform
