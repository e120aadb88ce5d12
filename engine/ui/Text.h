#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextSettings.h"

namespace engine {


// A label laid out by the engine itself in its object's rect, with fonts from the current
// FontProvider. Its mesh has four vertices per character of the string it is given, where a
// character is one UTF-8 code point: character i owns vertices 4i to 4i+3, whether it is drawn or
// not, from its top-left corner clockwise to its bottom-left. Markup, spaces and truncated lines
// keep their four vertices collapsed to the pen position with alpha 0, and a quad tag draws its
// square on the vertices of its first character.
class Text : public Graphic {
public:
    // UTF-8. (The getter cannot share the class's name.)
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    // A family name, found through the platform's font configuration.
    const std::string& Font() const { return _settings.Font; }
    void SetFont(std::string family) { SetMeshInput(_settings.Font, std::move(family)); }
    FontStyle GetFontStyle() const { return _settings.Style; }
    void SetFontStyle(FontStyle style) { SetMeshInput(_settings.Style, style); }
    // In canvas units, at least 1.
    int FontSize() const { return _settings.FontSize; }
    void SetFontSize(int size);
    float LineSpacing() const { return _settings.LineSpacing; }
    void SetLineSpacing(float spacing) { SetMeshInput(_settings.LineSpacing, spacing); }
    Alignment GetAlignment() const { return _settings.Anchor; }
    void SetAlignment(Alignment anchor) { SetMeshInput(_settings.Anchor, anchor); }
    HorizontalWrapMode HorizontalOverflow() const { return _settings.HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { SetMeshInput(_settings.HorizontalOverflow, mode); }
    VerticalWrapMode VerticalOverflow() const { return _settings.VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { SetMeshInput(_settings.VerticalOverflow, mode); }
    // Off: tags are shown as they are written.
    bool SupportRichText() const { return _settings.RichText; }
    void SetSupportRichText(bool value);

    // Shrinks the text, size tags included, until it fits its rect without a word broken
    // inside, so that a long translation never runs out of its label.
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool value) { SetMeshInput(_bestFit, value); }
    // The sizes best fit chooses between.
    int MinSize() const { return _minSize; }
    void SetMinSize(int size) { SetMeshInput(_minSize, size); }
    int MaxSize() const { return _maxSize; }
    void SetMaxSize(int size) { SetMeshInput(_maxSize, size); }
    // The size drawn: FontSize, or with best fit the largest size from MinSize to MaxSize at which
    // the text fits its rect (MinSize when none fits).
    int FittedFontSize() const;
    // Whether the text as drawn fits its rect with no word broken inside: false when even
    // MinSize is too large, or without best fit when FontSize is.
    bool Fits() const { return FitsAt(FittedFontSize(), FontProvider::Current()); }

    // At FontSize: the widest line unwrapped, and the height of all lines wrapped to the rect.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void PopulateMesh(Mesh& mesh) const override;
    // Has the font make the glyphs of these characters too, at the size drawn, whenever the text
    // is drawn in a new font or size, on a screen of a new scale or with new fonts: a text about to show them (a countdown's digits) then changes
    // without a glyph to make. A text never drawn (the driver's) makes none.
    void PrepareGlyphs(std::u32string_view codePoints);

protected:
    // The string that is laid out and drawn: the stored text, unless a subclass rewrites it.
    virtual std::string DrawnText() { return _text; }
    // Lays the drawn text out again, for a subclass whose rewrite depends on more than the text.
    void RefreshDrawnText() { Parse(); }

private:
    void Parse();
    // Laid out in the kept buffers; hand them back with Keep.
    TextLayout Arranged(const TextSettings& settings, float sizeScale, FontProvider& fonts) const;
    void Keep(TextLayout&& spent) const { _layoutBuffers = std::move(spent).Release(); }
    bool FitsAt(int size, FontProvider& fonts) const;
    // Of the canvas the text is on: glyphs are rendered for it, so upright text is copied one to one.
    float PixelsPerUnit() const;

    std::string _text;
    std::u32string _codePoints;
    std::vector<StyledChar> _styles;
    // Where a line may begin, from LineBreaks.
    std::vector<uint8_t> _mayStart;
    TextSettings _settings;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    // Best fit lays the text out once per size it tries: the same buffers each time.
    mutable TextLayout::Buffers _layoutBuffers;
    std::u32string _glyphsAhead;
    // The font, size, scale and fonts' generation they were last made for.
    mutable std::string _glyphsAheadFont;
    mutable int _glyphsAheadSize = 0;
    mutable float _glyphsAheadScale = 0.0f;
    mutable uint64_t _glyphsAheadFonts = 0;
    // The glyph pages' texture names, kept so that a rebuilt mesh names its pages without allocating.
    mutable std::vector<std::string> _pageNames;
};

} // namespace engine
