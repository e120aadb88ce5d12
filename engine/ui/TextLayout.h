#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/FontProvider.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextSettings.h"

namespace engine {

// One code point as layout placed it.
struct PlacedChar {
    Vector2 Pen;                         // where it starts on its line's baseline, in the rect's space
    const std::string* Family = nullptr; // the family that draws it (a fallback for a script the font lacks)
    FontStyle Style = FontStyle::Normal;
    int Size = 0;
    float Advance = 0.0f;
    FontMetrics Metrics;                 // of the text's own family at its size, which sets the line
    bool Shown = false;                  // false on lines truncated below the rect
};

// Breaks a styled text into lines and places them in a rect: lines break at explicit newlines and
// where LineBreaks lets a line begin, and inside a word only when the word alone is wider than the
// rect. Characters of several fonts share each line's
// baseline, set by the tallest of them. The settings, the styles and the provider must outlive it.
class TextLayout {
public:
    struct Buffers;

    // mayStart holds LineBreaks' flags for the text. sizeScale multiplies the text's size and its
    // size tags alike, for best fit. The buffers of a spent layout are filled again instead of new
    // ones being allocated.
    TextLayout(std::u32string_view text, const std::vector<StyledChar>& styles, const std::vector<uint8_t>& mayStart,
               const TextSettings& settings, FontProvider& fonts, float sizeScale, Buffers&& kept);
    // The buffers, for the next layout of the same text; this layout is spent.
    Buffers Release() &&;

    void Arrange(Rect rect);

    const std::vector<PlacedChar>& Chars() const { return _chars; }
    size_t LineCount() const { return _lines.size(); }
    // Of the widest line, trailing spaces left out; and of all lines, truncated or not.
    float Width() const;
    float Height() const { return BlockHeight(_lines.size()); }
    // Whether all lines, at their widths, fit the rect's size without a word broken inside.
    bool FitsIn(Rect rect) const;
    // Whether a word wider than the rect had to be broken inside.
    bool BrokeInsideWord() const { return _brokeInsideWord; }

private:
    struct Line {
        size_t Begin = 0, End = 0;
        float Width = 0.0f;
        FontMetrics Metrics;
    };

public:
    // What a layout allocates, kept between layouts; best fit lays a text out many times.
    struct Buffers {
        std::vector<PlacedChar> Chars;
        std::vector<Line> Lines;
    };

private:
    bool Contributes(size_t index) const { return _styles[index].Kind != StyledChar::Role::Markup; }
    void BreakLines(float maxWidth);
    void Measure(Line& line) const;
    float Gap(size_t line) const;
    float BlockHeight(size_t lineCount) const;

    std::u32string_view _text;
    const std::vector<StyledChar>& _styles;
    const std::vector<uint8_t>& _mayStart;
    const TextSettings& _settings;
    FontMetrics _baseMetrics;
    std::vector<PlacedChar> _chars;
    std::vector<Line> _lines;
    bool _brokeInsideWord = false;
};

} // namespace engine
