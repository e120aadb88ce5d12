#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/FontProvider.h"
#include "engine/ui/LineBreaks.h"
#include "engine/ui/ProportionalFontProvider.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
Vertex MakeVertex(Vector2 position, Color tint, Vector2 uv) { return {{position.X, position.Y, 0.0f}, tint, uv}; }

// Corners from the top-left clockwise, so that a character's fourth vertex is its bottom-left:
// rich text places inline icons from there.
void AddBox(Mesh& mesh, const std::string& texture, Rect box, Color tint, Rect uv) {
    mesh.AddQuad(texture, MakeVertex({box.XMin(), box.YMax()}, tint, {uv.XMin(), uv.YMax()}),
                 MakeVertex(box.Max(), tint, uv.Max()), MakeVertex({box.XMax(), box.YMin()}, tint, {uv.XMax(), uv.YMin()}),
                 MakeVertex(box.Min(), tint, uv.Min()));
}

// Four vertices on one point, untouched by any triangle: the character keeps its place in the
// vertex order without drawing anything.
void AddCollapsed(Mesh& mesh, Vector2 pen, Color tint) {
    const Vertex point = MakeVertex(pen, tint.WithAlpha(0.0f), Vector2::Zero);
    mesh.Vertices.insert(mesh.Vertices.end(), {point, point, point, point});
}

// A square of the character's size, centred on the middle of the letters. A sprite keeps its own
// colours; a bare placeholder takes the text's.
void AddQuadTag(Mesh& mesh, const PlacedChar& placed, const std::string& sprite, Color tint) {
    const auto side = static_cast<float>(placed.Size);
    const float middle = (placed.Metrics.Ascent - placed.Metrics.Descent) * 0.5f;
    const Rect box{placed.Pen.X, placed.Pen.Y + middle - side * 0.5f, side, side};
    if (sprite.empty()) {
        AddBox(mesh, "", box, tint, {});
    } else {
        AddBox(mesh, "sprite/" + sprite, box, Color::White.WithAlpha(tint.A), {0.0f, 0.0f, 1.0f, 1.0f});
    }
}

// Narrows the sizes between fitting (which fits, as every size below it does) and failing (which
// does not, nor any size above it) down to neighbours, and gives the one that fits.
template <typename Fits> int Bisect(int fitting, int failing, const Fits& fits) {
    while (failing - fitting > 1) {
        const int middle = fitting + (failing - fitting) / 2;
        (fits(middle) ? fitting : failing) = middle;
    }
    return fitting;
}

const std::string& PageTexture(std::vector<std::string>& names, int page) {
    while (names.size() <= static_cast<size_t>(page)) names.push_back("glyphs/" + std::to_string(names.size()));
    return names[static_cast<size_t>(page)];
}
} // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Parse();
}

void Text::SetSupportRichText(bool value) {
    if (value == _settings.RichText) return;
    _settings.RichText = value;
    Parse();
}

void Text::SetFontSize(int size) { SetMeshInput(_settings.FontSize, std::max(size, 1)); }

void Text::Parse() {
    SetMeshDirty();
    _codePoints = Utf8::Decode(DrawnText());
    if (_settings.RichText) {
        RichTextParser::Parse(_codePoints, _styles);
    } else {
        _styles.assign(_codePoints.size(), StyledChar{});
    }
    LineBreaks::Find(_codePoints, _styles, _mayStart);
}

TextLayout Text::Arranged(const TextSettings& settings, float sizeScale, FontProvider& fonts) const {
    TextLayout layout(_codePoints, _styles, _mayStart, settings, fonts, sizeScale, std::move(_layoutBuffers));
    layout.Arrange(GetTransform().GetRect());
    return layout;
}

bool Text::FitsAt(int size, FontProvider& fonts) const {
    TextSettings probe = _settings;
    probe.VerticalOverflow = VerticalWrapMode::Overflow;
    TextLayout layout = Arranged(probe, static_cast<float>(size) / static_cast<float>(_settings.FontSize), fonts);
    const bool fits = layout.FitsIn(GetTransform().GetRect());
    Keep(std::move(layout));
    return fits;
}

int Text::FittedFontSize() const {
    if (!_bestFit) return _settings.FontSize;
    const int smallest = std::max(1, std::min(_minSize, _maxSize)), largest = std::max(smallest, _maxSize);
    FontProvider& fonts = FontProvider::Current();
    if (smallest == largest || FitsAt(largest, fonts)) return largest;
    // Smaller text never needs more room, so one size parts those that fit from those that do not.
    // Every size laid out hints the text's glyphs anew: rather than bisect with layouts, guess from
    // the largest size's advances, scaled, then lay out from the guess towards the answer in
    // doubling steps until one passes it, and bisect what is left.
    ProportionalFontProvider scaled(fonts, largest);
    const int guess = std::max(smallest, Bisect(smallest - 1, largest, [&](int size) { return FitsAt(size, scaled); }));
    const auto exact = [&](int size) { return FitsAt(size, fonts); };
    int fitting = smallest - 1, failing = largest;
    const auto tryAt = [&](int size) {
        const bool fits = exact(size);
        (fits ? fitting : failing) = size;
        return fits;
    };
    const bool fitsAtGuess = tryAt(guess);
    for (int step = 1; failing - fitting > 1; step *= 2) {
        const int next = fitsAtGuess ? std::min(guess + step, failing - 1) : std::max(guess - step, fitting + 1);
        if (tryAt(next) != fitsAtGuess) break;
    }
    return std::max(smallest, Bisect(fitting, failing, exact));
}

float Text::PreferredWidth() const {
    TextSettings unwrapped = _settings;
    unwrapped.HorizontalOverflow = HorizontalWrapMode::Overflow;
    unwrapped.VerticalOverflow = VerticalWrapMode::Overflow;
    TextLayout layout = Arranged(unwrapped, 1.0f, FontProvider::Current());
    const float width = layout.Width();
    Keep(std::move(layout));
    return width;
}

float Text::PreferredHeight() const {
    TextSettings untruncated = _settings;
    untruncated.VerticalOverflow = VerticalWrapMode::Overflow;
    TextLayout layout = Arranged(untruncated, 1.0f, FontProvider::Current());
    const float height = layout.Height();
    Keep(std::move(layout));
    return height;
}

float Text::PixelsPerUnit() const {
    const Canvas* canvas = Canvas::Find(GetSceneObject());
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void Text::PopulateMesh(Mesh& mesh) const {
    FontProvider& fonts = FontProvider::Current();
    const int size = FittedFontSize();
    const float pixelsPerUnit = PixelsPerUnit();
    if (!_glyphsAhead.empty() && (_glyphsAheadSize != size || _glyphsAheadScale != pixelsPerUnit ||
                                  _glyphsAheadFonts != FontProvider::Generation() || _glyphsAheadFont != _settings.Font)) {
        // Their advances too: a text laid out with them then measures nothing new.
        for (const char32_t codePoint : _glyphsAhead) {
            const std::string& family = fonts.FamilyFor(_settings.Font, _settings.Style, codePoint);
            fonts.Advance(family, _settings.Style, size, codePoint);
            fonts.Glyph(family, _settings.Style, size, codePoint, pixelsPerUnit);
        }
        _glyphsAheadSize = size;
        _glyphsAheadScale = pixelsPerUnit;
        _glyphsAheadFonts = FontProvider::Generation();
        _glyphsAheadFont = _settings.Font;
    }
    TextLayout layout = Arranged(_settings, static_cast<float>(size) / static_cast<float>(_settings.FontSize), fonts);
    const Color color = GetColor();
    mesh.Vertices.reserve(mesh.Vertices.size() + 4 * _codePoints.size());
    for (size_t i = 0; i < _codePoints.size(); ++i) {
        const PlacedChar& placed = layout.Chars()[i];
        const StyledChar& styled = _styles[i];
        const Color tint = styled.Tint ? styled.Tint->WithAlpha(styled.Tint->A * color.A) : color;
        const bool blank = styled.Kind == StyledChar::Role::Markup ||
                           (styled.Kind == StyledChar::Role::Glyph && CodePoints::IsWhitespace(_codePoints[i]));
        if (!placed.Shown || blank) {
            AddCollapsed(mesh, placed.Pen, tint);
        } else if (styled.Kind == StyledChar::Role::Quad) {
            AddQuadTag(mesh, placed, styled.Sprite, tint);
        } else if (const GlyphQuad glyph = fonts.Glyph(*placed.Family, placed.Style, placed.Size, _codePoints[i], pixelsPerUnit);
                   glyph.Box.Width > 0.0f && glyph.Box.Height > 0.0f) {
            const Rect box{placed.Pen.X + glyph.Box.X, placed.Pen.Y + glyph.Box.Y, glyph.Box.Width, glyph.Box.Height};
            AddBox(mesh, glyph.Page >= 0 ? PageTexture(_pageNames, glyph.Page) : std::string(), box, tint, glyph.UV);
        } else {
            AddCollapsed(mesh, placed.Pen, tint);
        }
    }
    Keep(std::move(layout));
}

void Text::PrepareGlyphs(std::u32string_view codePoints) {
    _glyphsAhead.assign(codePoints);
    _glyphsAheadSize = 0;
}

} // namespace engine
