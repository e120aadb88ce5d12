#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/platform/FontLocator.h"
#include "engine/core/MappedFile.h"
#include "engine/ui/FontProvider.h"

namespace engine::platform {

// One open face of a font file, at whatever pixel size is asked for, with its metrics and its
// glyphs' atlas places cached per size. SDL_ttf must be initialised while it exists.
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
    // Renders the glyph into the glyph atlas on first use.
    GlyphQuad Glyph(int size, char32_t codePoint);

private:
    SdlFontFace(TTF_Font* font, int size, std::unique_ptr<MappedFile> bytes)
        : _font(font), _size(size), _bytes(std::move(bytes)) {}
    static uint64_t Key(int size, char32_t codePoint) { return (static_cast<uint64_t>(size) << 32) | codePoint; }
    void UseSize(int size);
    GlyphQuad Render(char32_t codePoint);

    TTF_Font* _font;
    int _size;
    // What the font reads from, when mapped; closed after the font.
    std::unique_ptr<MappedFile> _bytes;
    std::unordered_map<int, FontMetrics> _metrics;
    std::unordered_map<uint64_t, float> _advances;
    std::unordered_map<uint64_t, GlyphQuad> _glyphs;
};

} // namespace engine::platform
