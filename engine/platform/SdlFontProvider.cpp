#include "engine/platform/SdlFontProvider.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/FontLocator.h"
#include "engine/platform/GlyphAtlas.h"

namespace engine::platform {

namespace {
// The glyph atlas holds the glyphs of the live providers' faces; it empties with the last of them.
int& LiveProviders() {
    static int count = 0;
    return count;
}
} // namespace

SdlFontProvider::SdlFontProvider() {
    ++LiveProviders();
    _ready = TTF_Init() == 0;
    if (!_ready) Log::Write(std::string("Fonts are unavailable: ") + TTF_GetError());
}

SdlFontProvider::~SdlFontProvider() {
    // Faces close their fonts while SDL_ttf is still initialised; left to member destruction, they
    // would close after TTF_Quit.
    _faces.clear();
    if (_ready) TTF_Quit();
    if (--LiveProviders() == 0) GlyphAtlas::Instance().Clear();
}

// The language plays no part in matching, so it counts only in the first lookup of a family and
// style. The pointer outlives growth of the list, which moves the owners and not the faces.
SdlFontFace* SdlFontProvider::Face(const std::string& family, FontStyle style, const std::string& language) {
    for (const OpenFace& open : _faces) {
        if (open.Style == style && open.Family == family) return open.Face.get();
    }
    std::unique_ptr<SdlFontFace> face;
    if (_ready) {
        if (const auto file = FontLocator::Find(family, IsBold(style), IsItalic(style), language)) face = SdlFontFace::Open(*file);
    }
    // Runs before the null entry is stored, so ForgetMissingFaces called from inside the handler
    // leaves this entry behind.
    if (!face && _onFaceMissing) _onFaceMissing();
    // Kept even when null, so a missing font is looked for (and reported) once.
    _faces.push_back({family, style, std::move(face)});
    return _faces.back().Face.get();
}

void SdlFontProvider::ForgetMissingFaces() {
    std::erase_if(_faces, [](const OpenFace& open) { return open.Face == nullptr; });
}

void SdlFontProvider::ForgetGlyphs() {
    // Another provider's faces would keep quads pointing into an emptied atlas.
    if (LiveProviders() != 1) return;
    for (OpenFace& open : _faces) {
        if (open.Face) open.Face->ForgetGlyphs();
    }
    GlyphAtlas::Instance().Clear();
}

int SdlFontProvider::OpenFaceCount() const {
    return static_cast<int>(std::count_if(_faces.begin(), _faces.end(), [](const OpenFace& open) { return open.Face != nullptr; }));
}

FontMetrics SdlFontProvider::Metrics(const std::string& family, FontStyle style, int size) {
    if (SdlFontFace* face = Face(family, style)) return face->Metrics(size);
    return _standIn.Metrics(family, style, size);
}

float SdlFontProvider::Advance(const std::string& family, FontStyle style, int size, char32_t codePoint) {
    if (SdlFontFace* face = Face(family, style)) return face->Advance(size, codePoint);
    return _standIn.Advance(family, style, size, codePoint);
}

GlyphQuad SdlFontProvider::Glyph(const std::string& family, FontStyle style, int size, char32_t codePoint,
                                 float pixelsPerUnit) {
    if (SdlFontFace* face = Face(family, style)) return face->Glyph(size, codePoint, pixelsPerUnit);
    return _standIn.Glyph(family, style, size, codePoint, pixelsPerUnit);
}

bool SdlFontProvider::HasGlyph(const std::string& family, FontStyle style, char32_t codePoint) {
    SdlFontFace* face = Face(family, style);
    return face && face->HasGlyph(codePoint);
}

// The result refers to the argument or to a fallback's own string, so it must not outlive either.
// For a kanji missing from "DejaVu Sans", the first fallback is skipped as already tried and the
// second is asked.
const std::string& SdlFontProvider::FamilyFor(const std::string& family, FontStyle style, char32_t codePoint) {
    if (HasGlyph(family, style, codePoint)) return family;
    for (const Fallback& fallback : _fallbacks) {
        if (fallback.Family == family) continue;
        SdlFontFace* face = Face(fallback.Family, style, fallback.Language);
        if (face && face->HasGlyph(codePoint)) return fallback.Family;
    }
    return family;
}

} // namespace engine::platform
