#pragma once

namespace engine {

// The classes of characters that line breaking and drawing tell apart.
class CodePoints {
public:
    // Spaces and controls: no ink, and a line may break after them (not after a no-break space).
    static bool IsWhitespace(char32_t c);
    // Ideographs, kana and hangul: a line may break between any two of them.
    static bool BreaksAnywhere(char32_t c);
    // Closing brackets and full stops that must not start a line.
    static bool NoBreakBefore(char32_t c);
    // Opening brackets and quotes that must not end a line.
    static bool NoBreakAfter(char32_t c);
};

} // namespace engine
