#pragma once

#include "engine/ui/FontProvider.h"

namespace engine {

// Metrics in simple proportions of the size and no atlas, so layout runs without any font:
// every character advances half the size, inked characters draw an untextured box from the
// baseline to 0.7 of the size, and a line is the size tall (ascent 0.8, descent 0.2).
class FixedMetricFontProvider : public FontProvider {
public:
    FontMetrics Metrics(const std::string& family, FontStyle style, int size) override;
    float Advance(const std::string& family, FontStyle style, int size, char32_t codePoint) override;
    GlyphQuad Glyph(const std::string& family, FontStyle style, int size, char32_t codePoint,
                    float pixelsPerUnit) override;
    bool HasGlyph(const std::string& family, FontStyle style, char32_t codePoint) override;
    const std::string& FamilyFor(const std::string& family, FontStyle style, char32_t codePoint) override;
};

} // namespace engine
