#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/FontProvider.h"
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
    _styles = _settings.RichText ? RichTextParser::Parse(_codePoints) : std::vector<StyledChar>(_codePoints.size());
}

TextLayout Text::Arranged(const TextSettings& settings, float sizeScale) const {
    TextLayout layout(_codePoints, _styles, settings, FontProvider::Current(), sizeScale, std::move(_layoutBuffers));
    layout.Arrange(GetTransform().GetRect());
    return layout;
}

bool Text::FitsAt(int size) const {
    TextSettings probe = _settings;
    probe.VerticalOverflow = VerticalWrapMode::Overflow;
    TextLayout layout = Arranged(probe, static_cast<float>(size) / static_cast<float>(_settings.FontSize));
    const bool fits = layout.FitsIn(GetTransform().GetRect());
    Keep(std::move(layout));
    return fits;
}

int Text::FittedFontSize() const {
    if (!_bestFit) return _settings.FontSize;
    // Smaller text never needs more room, so the largest fitting size is found by bisection.
    int low = std::max(1, std::min(_minSize, _maxSize)), high = std::max(low, _maxSize);
    if (!FitsAt(low)) return low;
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (FitsAt(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

float Text::PreferredWidth() const {
    TextSettings unwrapped = _settings;
    unwrapped.HorizontalOverflow = HorizontalWrapMode::Overflow;
    unwrapped.VerticalOverflow = VerticalWrapMode::Overflow;
    TextLayout layout = Arranged(unwrapped, 1.0f);
    const float width = layout.Width();
    Keep(std::move(layout));
    return width;
}

float Text::PreferredHeight() const {
    TextSettings untruncated = _settings;
    untruncated.VerticalOverflow = VerticalWrapMode::Overflow;
    TextLayout layout = Arranged(untruncated, 1.0f);
    const float height = layout.Height();
    Keep(std::move(layout));
    return height;
}

void Text::PopulateMesh(Mesh& mesh) const {
    FontProvider& fonts = FontProvider::Current();
    TextLayout layout = Arranged(_settings, static_cast<float>(FittedFontSize()) / static_cast<float>(_settings.FontSize));
    const Color color = GetColor();
    std::vector<std::string> pageNames;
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
        } else if (const GlyphQuad glyph = fonts.Glyph(*placed.Family, placed.Style, placed.Size, _codePoints[i]);
                   glyph.Box.Width > 0.0f && glyph.Box.Height > 0.0f) {
            const Rect box{placed.Pen.X + glyph.Box.X, placed.Pen.Y + glyph.Box.Y, glyph.Box.Width, glyph.Box.Height};
            AddBox(mesh, glyph.Page >= 0 ? PageTexture(pageNames, glyph.Page) : std::string(), box, tint, glyph.UV);
        } else {
            AddCollapsed(mesh, placed.Pen, tint);
        }
    }
    Keep(std::move(layout));
}

} // namespace engine
