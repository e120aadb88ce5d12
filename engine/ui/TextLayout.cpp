/*
 * Turns styled characters into pen positions in two stages. The constructor settles what does not
 * depend on the rect: each character's size, family, advance and metrics. Arrange then breaks the
 * text into lines from those advances, measures each line, decides how many lines to keep and
 * writes every character's pen and visibility. The size queries read the lines the last Arrange
 * left, so they mean something only after it. Release moves the vectors out for the next layout to
 * refill.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/math/MathUtil.h"
#include "engine/ui/CodePoints.h"

namespace engine {

namespace {
// Absorbs rounding, so a rect sized to the text's own height keeps its last line.
constexpr float FitTolerance = 0.01f;

// Rounds to a whole size and never goes below 1: size 15 at scale 0.5 gives 7.5 and so 8, while
// size 1 at 0.2 rounds to 0 and becomes 1.
int ScaledSize(int size, float scale) { return std::max(1, MathUtil::ClampToInt(std::round(static_cast<double>(size) * scale))); }

// A line wider than the rect sticks out on the side away from its anchor, or on both when centred:
// width 120 in a rect from 0 to 100 starts at 50 - 60 = -10.
float HorizontalStart(Alignment anchor, Rect rect, float width) {
    switch (anchor) {
    case Alignment::UpperLeft:
    case Alignment::MiddleLeft:
    case Alignment::LowerLeft: return rect.XMin();
    case Alignment::UpperCenter:
    case Alignment::MiddleCenter:
    case Alignment::LowerCenter: return rect.Center().X - width * 0.5f;
    case Alignment::UpperRight:
    case Alignment::MiddleRight:
    case Alignment::LowerRight: return rect.XMax() - width;
    }
    return rect.XMin();
}

// Y grows upwards, so the top is the larger value: a block 40 high in a rect from 0 to 100 has its
// top at 100, 70 or 40 for upper, middle and lower anchors.
float BlockTop(Alignment anchor, Rect rect, float height) {
    switch (anchor) {
    case Alignment::UpperLeft:
    case Alignment::UpperCenter:
    case Alignment::UpperRight: return rect.YMax();
    case Alignment::MiddleLeft:
    case Alignment::MiddleCenter:
    case Alignment::MiddleRight: return rect.Center().Y + height * 0.5f;
    case Alignment::LowerLeft:
    case Alignment::LowerCenter:
    case Alignment::LowerRight: return rect.YMin() + height;
    }
    return rect.YMax();
}
} // namespace

TextLayout::TextLayout(std::u32string_view text, const std::vector<StyledChar>& styles,
                       const std::vector<uint8_t>& mayStart, const TextSettings& settings, FontProvider& fonts,
                       float sizeScale, Buffers&& kept)
    : _text(text), _styles(styles), _mayStart(mayStart), _settings(settings), _chars(std::move(kept.Chars)),
      _lines(std::move(kept.Lines)) {
    assert(styles.size() == text.size() && mayStart.size() == text.size());
    const int baseSize = ScaledSize(settings.FontSize, sizeScale);
    _baseMetrics = fonts.Metrics(settings.Font, settings.Style, baseSize);
    // Clearing before the resize resets every element to its defaults while keeping the capacity;
    // a resize alone would leave advances and flags of the previous layout in place.
    _chars.clear();
    _lines.clear();
    _chars.resize(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const StyledChar& styled = styles[i];
        PlacedChar& placed = _chars[i];
        placed.Style = MakeFontStyle(IsBold(settings.Style) || styled.Bold, IsItalic(settings.Style) || styled.Italic);
        placed.Size = styled.Size > 0 ? ScaledSize(styled.Size, sizeScale) : baseSize;
        placed.Family = &settings.Font;
        const char32_t c = text[i];
        switch (styled.Kind) {
        // Markup keeps an advance of 0, so the pen passes over it without moving.
        case StyledChar::Role::Markup: continue;
        case StyledChar::Role::Quad: placed.Advance = static_cast<float>(placed.Size); break;
        case StyledChar::Role::Glyph:
            placed.Family = &fonts.FamilyFor(settings.Font, placed.Style, c);
            // Controls (the newline among them) take no room.
            if (c >= 0x20) placed.Advance = fonts.Advance(*placed.Family, placed.Style, placed.Size, c);
            break;
        }
        // A letter from a fallback font sits on the line as the text's own letters do: a Japanese
        // name in a Latin list keeps the baseline of the Latin names beside it.
        placed.Metrics = fonts.Metrics(settings.Font, placed.Style, placed.Size);
    }
}

TextLayout::Buffers TextLayout::Release() && { return {std::move(_chars), std::move(_lines)}; }

// Greedy: fills a line until the next visible character would pass maxWidth. The ranges are
// half-open and cover the text without gaps, and even an empty text yields one line, which Arrange
// relies on when it reads the first.
void TextLayout::BreakLines(float maxWidth) {
    _lines.clear();
    _brokeInsideWord = false;
    size_t start = 0;
    float width = 0.0f; // of the characters from start up to the current one
    // The latest place the line may end, as the next line's first index (none: SIZE_MAX). A plain
    // value: g++ 12 misreads optionals here.
    constexpr size_t NoWrap = SIZE_MAX;
    size_t wrapAt = NoWrap;
    // Leaves width to the caller: a newline restarts it at zero, while a wrap has to add up the
    // characters carried over.
    const auto endLine = [&](size_t end) {
        _lines.push_back({start, end, 0.0f, {}});
        start = end;
        wrapAt = NoWrap;
    };
    for (size_t i = 0; i < _text.size(); ++i) {
        if (!Contributes(i)) continue;
        const char32_t c = _text[i];
        const float advance = _chars[i].Advance;
        if (c == U'\n') {
            // The newline belongs to the line it ends, so a text ending in one gets an empty last
            // line: "a\n" gives the ranges 0 to 2 and 2 to 2.
            endLine(i + 1);
            width = 0.0f;
            continue;
        }
        if (CodePoints::IsWhitespace(c)) {
            // Spaces hang past the edge rather than start a line.
            width += advance;
            continue;
        }
        // Recorded before the overflow test, so the line can also end right before the current
        // character. A break at start itself would only make an empty line.
        if (_mayStart[i] && i > start) wrapAt = i;
        // A line still at zero width takes its character however wide it is. With advances of 10
        // and maxWidth 50, "aaa bbb" reaches exactly 50 at the first b; the second would make 60,
        // so the line ends at index 4 and the next begins with width 10.
        if (width > 0.0f && width + advance > maxWidth) {
            const bool betweenWords = wrapAt != NoWrap && wrapAt > start;
            _brokeInsideWord = _brokeInsideWord || !betweenWords;
            endLine(betweenWords ? wrapAt : i);
            width = 0.0f;
            for (size_t k = start; k < i; ++k) width += _chars[k].Advance;
        }
        width += advance;
    }
    _lines.push_back({start, _text.size(), 0.0f, {}});
    for (Line& line : _lines) Measure(line);
}

// The pen counts every character but Width follows it only up to the last one that is not
// whitespace: "ab " with advances of 10 has width 20. Expects a line whose Width is still 0.
void TextLayout::Measure(Line& line) const {
    float pen = 0.0f;
    bool any = false;
    for (size_t i = line.Begin; i < line.End; ++i) {
        if (!Contributes(i)) continue;
        const PlacedChar& placed = _chars[i];
        pen += placed.Advance;
        if (!CodePoints::IsWhitespace(_text[i])) line.Width = pen;
        FontMetrics& m = line.Metrics;
        m.Ascent = any ? std::max(m.Ascent, placed.Metrics.Ascent) : placed.Metrics.Ascent;
        m.Descent = any ? std::max(m.Descent, placed.Metrics.Descent) : placed.Metrics.Descent;
        m.LineHeight = any ? std::max(m.LineHeight, placed.Metrics.LineHeight) : placed.Metrics.LineHeight;
        any = true;
    }
    // A line with nothing but markup, or nothing at all, still needs a height.
    if (!any) line.Metrics = _baseMetrics;
}

// Distance between the baselines of this line and the one above, so line must be at least 1. With
// a line height of 20, a descent of 5 above and an ascent of 30 here, it is 35 times the spacing,
// which keeps large text clear of its neighbour.
float TextLayout::Gap(size_t line) const {
    const FontMetrics& above = _lines[line - 1].Metrics;
    const FontMetrics& here = _lines[line].Metrics;
    return _settings.LineSpacing * std::max(here.LineHeight, above.Descent + here.Ascent);
}

// Height of the first lineCount lines alone, ending at the descent of the last one counted. Three
// lines with ascent 15, descent 5 and gaps of 24 take 15 + 5 + 48 = 68.
float TextLayout::BlockHeight(size_t lineCount) const {
    if (lineCount == 0) return 0.0f;
    float height = _lines[0].Metrics.Ascent + _lines[lineCount - 1].Metrics.Descent;
    for (size_t line = 1; line < lineCount; ++line) height += Gap(line);
    return height;
}

float TextLayout::Width() const {
    float widest = 0.0f;
    for (const Line& line : _lines) widest = std::max(widest, line.Width);
    return widest;
}

// The width test is needed beside the flag: a single character wider than the rect breaks no word,
// and unwrapped lines are never broken at all.
bool TextLayout::FitsIn(Rect rect) const {
    return !_brokeInsideWord && Width() <= rect.Width + FitTolerance && Height() <= rect.Height + FitTolerance;
}

void TextLayout::Arrange(Rect rect) {
    const bool wrap = _settings.HorizontalOverflow == HorizontalWrapMode::Wrap;
    // No width exceeds infinity, so without wrapping only newlines end lines.
    BreakLines(wrap ? rect.Width : std::numeric_limits<float>::infinity());
    size_t kept = _lines.size();
    if (_settings.VerticalOverflow == VerticalWrapMode::Truncate) {
        while (kept > 0 && BlockHeight(kept) > rect.Height + FitTolerance) --kept;
    }
    // The anchor applies to the kept lines alone, so truncated text anchored low still rests on
    // the bottom edge.
    float baseline = BlockTop(_settings.Anchor, rect, BlockHeight(kept)) - _lines[0].Metrics.Ascent;
    // Truncated lines get pens too, continuing below the kept ones, and are only marked as not
    // shown.
    for (size_t l = 0; l < _lines.size(); ++l) {
        const Line& line = _lines[l];
        if (l > 0) baseline -= Gap(l);
        float pen = HorizontalStart(_settings.Anchor, rect, line.Width);
        for (size_t i = line.Begin; i < line.End; ++i) {
            _chars[i].Pen = {pen, baseline};
            _chars[i].Shown = l < kept;
            pen += _chars[i].Advance;
        }
    }
}

} // namespace engine
