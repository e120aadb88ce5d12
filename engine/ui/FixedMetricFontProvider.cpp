/*
 * Answers every font query by arithmetic on the size alone, ignoring family and style, so text
 * measures the same with no font present; whitespace differs only in drawing nothing, since it
 * advances like any other character.
 */
#include "engine/ui/FixedMetricFontProvider.h"

#include "engine/ui/CodePoints.h"

namespace engine {

FontMetrics FixedMetricFontProvider::Metrics(const std::string&, FontStyle, int size) {
    const auto s = static_cast<float>(size);
    return {0.8f * s, 0.2f * s, s};
}

float FixedMetricFontProvider::Advance(const std::string&, FontStyle, int size, char32_t) {
    return 0.5f * static_cast<float>(size);
}

// Untextured, so the same quad for any screen.
GlyphQuad FixedMetricFontProvider::Glyph(const std::string&, FontStyle, int size, char32_t codePoint, float) {
    if (CodePoints::IsWhitespace(codePoint)) return {};
    const auto s = static_cast<float>(size);
    // At size 20 the box is 10 wide and 14 tall.
    return {{0.0f, 0.0f, 0.5f * s, 0.7f * s}, -1, {}};
}

bool FixedMetricFontProvider::HasGlyph(const std::string&, FontStyle, char32_t) { return true; }

const std::string& FixedMetricFontProvider::FamilyFor(const std::string& family, FontStyle, char32_t) { return family; }

} // namespace engine
