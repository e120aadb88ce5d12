#include "engine/ui/LineBreaks.h"

#include "engine/ui/CodePoints.h"

namespace engine {

namespace {
// What a quad stands for among the letters: an object, as the Unicode rules name it.
constexpr char32_t ObjectReplacement = 0xFFFC;

bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= 0xFF10 && c <= 0xFF19); }

// A unit written in a script without spaces stays with the number before it, spaces between
// included; and closing marks stay with what they close, which ICU's Japanese phrase rules let go
// for the long sound mark.
void KeepTogether(std::u32string_view ink, std::vector<uint8_t>& mayStart) {
    for (size_t i = 1; i < ink.size(); ++i) {
        if (CodePoints::NoBreakBefore(ink[i]) || CodePoints::NoBreakAfter(ink[i - 1])) mayStart[i] = 0;
        if (!mayStart[i] || !CodePoints::BreaksAnywhere(ink[i])) continue;
        size_t before = i;
        while (before > 0 && (ink[before - 1] == U' ' || ink[before - 1] == 0x00A0)) --before;
        if (before > 0 && IsDigit(ink[before - 1])) mayStart[i] = 0;
    }
}
bool IsPlainNumber(std::u32string_view text, const std::vector<StyledChar>& styles) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (styles[i].Kind != StyledChar::Role::Glyph || text[i] < U'0' || text[i] > U'9') return false;
    }
    return true;
}
} // namespace

void LineBreaks::FindByTable(std::u32string_view ink, std::vector<uint8_t>& mayStart) {
    mayStart.assign(ink.size(), 0);
    for (size_t i = 1; i < ink.size(); ++i) {
        const char32_t previous = ink[i - 1], c = ink[i];
        if (CodePoints::IsWhitespace(c)) continue;
        mayStart[i] = CodePoints::IsWhitespace(previous) || CodePoints::BreaksAnywhere(previous) ||
                      CodePoints::BreaksAnywhere(c);
    }
}

void LineBreaks::Find(std::u32string_view text, const std::vector<StyledChar>& styles, std::vector<uint8_t>& mayStart) {
    // A number has no place to break under any rules: a clock ticking changes no more than that.
    if (IsPlainNumber(text, styles)) {
        mayStart.assign(text.size(), 0);
        return;
    }
    std::u32string ink;
    std::vector<size_t> at;
    ink.reserve(text.size());
    at.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        switch (styles[i].Kind) {
        case StyledChar::Role::Markup: continue;
        case StyledChar::Role::Quad: ink.push_back(ObjectReplacement); break;
        case StyledChar::Role::Glyph: ink.push_back(text[i]); break;
        }
        at.push_back(i);
    }
    std::vector<uint8_t> inkStarts;
    if (!_breaker || !_breaker(ink, _language, inkStarts) || inkStarts.size() != ink.size()) FindByTable(ink, inkStarts);
    KeepTogether(ink, inkStarts);
    mayStart.assign(text.size(), 0);
    for (size_t j = 0; j < ink.size(); ++j) mayStart[at[j]] = inkStarts[j];
}

} // namespace engine
