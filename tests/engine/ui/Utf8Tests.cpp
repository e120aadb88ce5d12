/*
 * Feeds valid and broken byte strings to Utf8::Decode and compares the resulting code points.
 */
#include "engine/ui/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

TEST(Utf8Test, DecodesCodePointsAndEachBadByteAsOneReplacement) {
    // One literal is split after \xFF because a hex escape would otherwise take the following b as
    // another digit.
    const struct {
        const char* Input;
        std::u32string Expected;
    } cases[] = {
        {"a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", U"aé日😀"},
        {"a\xFF" "b", U"a\uFFFDb"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xE6\x97", U"\uFFFD\uFFFD"},           // cut short
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8::Decode(c.Input), c.Expected) << c.Input;
}
