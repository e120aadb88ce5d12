/*
 * Metrics and advances are the wrapped provider's values at one fixed size, multiplied by a ratio;
 * the other calls are forwarded unchanged.
 */
#include "engine/ui/ProportionalFontProvider.h"

namespace engine {

FontMetrics ProportionalFontProvider::Metrics(const std::string& family, FontStyle style, int size) {
    const FontMetrics measured = _fonts.Metrics(family, style, _measuredSize);
    // Measured at 20 and asked for 30, the ratio is 1.5, so an ascent of 16 becomes 24.
    const float scale = Scale(size);
    return {measured.Ascent * scale, measured.Descent * scale, measured.LineHeight * scale};
}

float ProportionalFontProvider::Advance(const std::string& family, FontStyle style, int size, char32_t codePoint) {
    return _fonts.Advance(family, style, _measuredSize, codePoint) * Scale(size);
}

GlyphQuad ProportionalFontProvider::Glyph(const std::string& family, FontStyle style, int size, char32_t codePoint,
                                          float pixelsPerUnit) {
    // Uses the requested size, unscaled, so the quad can differ slightly from Advance.
    return _fonts.Glyph(family, style, size, codePoint, pixelsPerUnit);
}

bool ProportionalFontProvider::HasGlyph(const std::string& family, FontStyle style, char32_t codePoint) {
    return _fonts.HasGlyph(family, style, codePoint);
}

const std::string& ProportionalFontProvider::FamilyFor(const std::string& family, FontStyle style, char32_t codePoint) {
    // The reference is the wrapped provider's own, so its lifetime is decided there.
    return _fonts.FamilyFor(family, style, codePoint);
}

} // namespace engine
