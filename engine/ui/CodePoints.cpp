#include "engine/ui/CodePoints.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

namespace {
struct Range {
    char32_t First, Last;
};

// Hangul jamo, CJK punctuation, kana, ideographs, hangul syllables, compatibility forms and
// the full-width letters, all of which set without spaces between words.
constexpr std::array<Range, 9> WideScripts{{
    {0x1100, 0x11FF}, {0x2E80, 0x303F}, {0x3040, 0x30FF}, {0x3130, 0x318F}, {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF},
}};

constexpr std::u32string_view Closing = U"!),.:;?]}、。〉》」』】〕〗〙〛ゝゞ"
                                        U"ァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎー・"
                                        U"！），．：；？］｝｡｣､･";
constexpr std::u32string_view Opening = U"([{〈《「『【〔〖〘〚（［｛｢";
} // namespace

bool CodePoints::IsWhitespace(char32_t c) { return c <= 0x20 || c == 0x7F || c == 0x3000; }

bool CodePoints::BreaksAnywhere(char32_t c) {
    return std::any_of(WideScripts.begin(), WideScripts.end(), [c](Range r) { return c >= r.First && c <= r.Last; });
}

bool CodePoints::NoBreakBefore(char32_t c) { return Closing.find(c) != std::u32string_view::npos; }

bool CodePoints::NoBreakAfter(char32_t c) { return Opening.find(c) != std::u32string_view::npos; }

} // namespace engine
