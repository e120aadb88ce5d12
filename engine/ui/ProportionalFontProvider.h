#pragma once

#include "engine/ui/FontProvider.h"

namespace engine {

// Measures a font at any size by scaling what another provider measures at one size. Hinted
// advances and metrics grow almost in proportion to the size, so best fit guesses with it where a
// text stops fitting without hinting the text's glyphs at every size it considers.
class ProportionalFontProvider : public FontProvider {
public:
    ProportionalFontProvider(FontProvider& fonts, int measuredSize) : _fonts(fonts), _measuredSize(measuredSize) {}

    FontMetrics Metrics(const std::string& family, FontStyle style, int size) override;
    float Advance(const std::string& family, FontStyle style, int size, char32_t codePoint) override;
    GlyphQuad Glyph(const std::string& family, FontStyle style, int size, char32_t codePoint,
                    float pixelsPerUnit) override;
    bool HasGlyph(const std::string& family, FontStyle style, char32_t codePoint) override;
    const std::string& FamilyFor(const std::string& family, FontStyle style, char32_t codePoint) override;

private:
    float Scale(int size) const { return static_cast<float>(size) / static_cast<float>(_measuredSize); }

    FontProvider& _fonts;
    int _measuredSize;
};

} // namespace engine
