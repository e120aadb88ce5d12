#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SdlFontFace.h"
#include "engine/ui/FixedMetricFontProvider.h"
#include "engine/ui/FontProvider.h"

namespace engine::platform {

// Fonts through SDL_ttf, no window needed. Faces are found by family with fontconfig and opened on
// first use. SDL_ttf has no fallback of its own, so a code point the requested family lacks is
// drawn by the first family of a fixed chain that has it: DejaVu Sans for Latin, Vietnamese and
// Cyrillic, then Noto Sans CJK JP for the CJK scripts. A family that cannot be opened at all
// falls back to the fixed stand-in metrics. Glyphs it placed stay in the shared atlas when it
// goes, so providers may overlap (one per backend).
class SdlFontProvider : public FontProvider {
public:
    SdlFontProvider();
    ~SdlFontProvider() override;
    SdlFontProvider(const SdlFontProvider&) = delete;
    SdlFontProvider& operator=(const SdlFontProvider&) = delete;

    FontMetrics Metrics(const std::string& family, FontStyle style, int size) override;
    float Advance(const std::string& family, FontStyle style, int size, char32_t codePoint) override;
    GlyphQuad Glyph(const std::string& family, FontStyle style, int size, char32_t codePoint,
                    float pixelsPerUnit) override;
    bool HasGlyph(const std::string& family, FontStyle style, char32_t codePoint) override;
    const std::string& FamilyFor(const std::string& family, FontStyle style, char32_t codePoint) override;

    // Faces opened, one per family and style asked for; they stay open, so this only grows
    // until every family and style the game's texts use has been met.
    int OpenFaceCount() const;
    // Font files have been added (the browser's page fetches its CJK fonts when they are first
    // needed): the faces that could not be found are looked for again on their next use.
    void ForgetMissingFaces();
    // The screen's scale has changed: the glyphs rendered for the old one are dropped, so a window
    // resized through many sizes keeps one set, and rendered again as they are drawn. The atlas
    // is emptied only while no other provider has glyphs in it.
    void ForgetGlyphs();
    // Called when a face asked for cannot be found; each is looked for once until ForgetMissingFaces.
    void SetOnFaceMissing(std::function<void()> handler) { _onFaceMissing = std::move(handler); }

private:
    struct Fallback {
        std::string Family;
        std::string Language; // steers fontconfig when the family itself is missing
    };
    struct OpenFace {
        std::string Family;
        FontStyle Style;
        std::unique_ptr<SdlFontFace> Face; // null when it could not be opened
    };

    SdlFontFace* Face(const std::string& family, FontStyle style, const std::string& language = {});

    const std::array<Fallback, 2> _fallbacks{{{"DejaVu Sans", ""}, {"Noto Sans CJK JP", "ja"}}};
    bool _ready = false;
    std::vector<OpenFace> _faces;
    std::function<void()> _onFaceMissing;
    FixedMetricFontProvider _standIn;
};

} // namespace engine::platform
