#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

namespace {
const struct {
    const char* Input;
    std::u32string Expected;
} DecodeCases[] = {
    {"a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", U"aé日😀"},
    {"a\xFF" "b", U"a\uFFFDb"},
    {"\xC0\x80", U"\uFFFD\uFFFD"},           // overlong
    {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
    {"\xE6\x97", U"\uFFFD\uFFFD"},           // cut short
    {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
    {"\xEF\xBF\xBD", U"\uFFFD"},             // a replacement character of its own
};
} // namespace

TEST(Utf8Test, DecodesCodePointsAndEachBadByteAsOneReplacement) {
    for (const auto& c : DecodeCases) EXPECT_EQ(Utf8::Decode(c.Input), c.Expected) << c.Input;
}

// What is handed to code that cannot take broken text: the same code points, well formed.
TEST(Utf8Test, WellFormedSpellsOutWhatDecodeReads) {
    for (const auto& c : DecodeCases) {
        const std::string fixed = Utf8::WellFormed(c.Input);
        EXPECT_EQ(Utf8::Decode(fixed), c.Expected) << c.Input;
        EXPECT_EQ(Utf8::WellFormed(fixed), fixed) << c.Input;
    }
}
