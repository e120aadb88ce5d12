#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/FontStyle.h"

namespace engine {

// Vertical measures of a font at a pixel size, in canvas units, y up from the baseline.
struct FontMetrics {
    float Ascent = 0.0f;     // top of the tallest letters above the baseline
    float Descent = 0.0f;    // depth of the descenders below the baseline, positive
    float LineHeight = 0.0f; // distance between the baselines of two lines
};

// Where a glyph is drawn and what it is drawn with.
struct GlyphQuad {
    // From the pen on the baseline, y up. Empty for a glyph without ink (a space).
    Rect Box;
    // Atlas page (its texture is "glyphs/<page>"), or -1 when the quad is drawn untextured.
    int Page = -1;
    // Into the page, (0, 0) at its bottom-left like a sprite's UVs.
    Rect UV;
};

// What text layout needs from a font backend. Text never includes the backend: the platform
// layer sets one at start-up, and without it layout runs on fixed stand-in metrics, so scenes and
// tests work without fonts.
class FontProvider {
public:
    virtual ~FontProvider() = default;

    virtual FontMetrics Metrics(const std::string& family, FontStyle style, int size) = 0;
    virtual float Advance(const std::string& family, FontStyle style, int size, char32_t codePoint) = 0;
    // Rasterises the glyph on first use, for a screen with pixelsPerUnit pixels per canvas unit,
    // so that upright text is copied one to one; its quad stays in canvas units. Layout asks only
    // for advances, so trying sizes (best fit) fills no atlas space.
    virtual GlyphQuad Glyph(const std::string& family, FontStyle style, int size, char32_t codePoint,
                            float pixelsPerUnit) = 0;
    // Whether the face itself has the glyph, without fallback.
    virtual bool HasGlyph(const std::string& family, FontStyle style, char32_t codePoint) = 0;
    // The family that draws a code point: the requested one if it has the glyph, else the first
    // fallback that has it, else the requested one (which draws its missing-glyph box). The result
    // is the argument itself or a string the provider owns.
    virtual const std::string& FamilyFor(const std::string& family, FontStyle style, char32_t codePoint) = 0;

    // The provider set last, or the fixed-metric stand-in when none is set.
    static FontProvider& Current();
    // Null goes back to the stand-in. The caller keeps the provider alive while it is current.
    static void SetCurrent(FontProvider* provider) {
        _current = provider;
        ++_generation;
    }
    // Changes whenever the current provider is set, so text laid out with another one is laid
    // out again.
    static uint64_t Generation() { return _generation; }

private:
    static inline FontProvider* _current = nullptr;
    static inline uint64_t _generation = 0;
};

} // namespace engine
