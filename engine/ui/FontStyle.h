#pragma once

namespace engine {

// The face of a font family: plain, bold, italic or both.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
constexpr bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }
constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
    if (bold) return italic ? FontStyle::BoldAndItalic : FontStyle::Bold;
    return italic ? FontStyle::Italic : FontStyle::Normal;
}

} // namespace engine
