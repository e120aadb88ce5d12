/*
 * Checks how RichTextParser turns a string into one StyledChar per code point, marked as a glyph,
 * a quad or markup. Parse decodes the UTF-8 input, runs the parser and condenses the result into
 * the visible text plus a string of style letters, so the tests can compare whole texts at a
 * glance. Only narrows this to a single glyph for the size and colour tests. Tags that are not
 * accepted show up as glyphs, which is how the tests tell literal text from markup.
 */
#include "engine/ui/RichTextParser.h"

#include <gtest/gtest.h>

#include "engine/ui/Utf8.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {
struct Parsed {
    std::u32string Visible; // the characters drawn as themselves
    std::string Styles;     // one per visible character: '.' plain, 'b' bold, 'i' italic, 'B' both
    std::vector<StyledChar> Chars;
};

// Into entries that held a styled text before, as a label's do when its text changes: nothing
// of the old text may show through.
Parsed Parse(const char* text) {
    const std::u32string codePoints = Utf8::Decode(text);
    Parsed parsed;
    // Leaves size, colour, sprite, bold and italic behind in the entries, and is longer than the
    // inputs used in this file. The second call must therefore reset each entry and also drop the
    // surplus ones.
    RichTextParser::Parse(U"<size=30><color=red><quad name=coin/><b><i>stale text</i></b></color></size>", parsed.Chars);
    RichTextParser::Parse(codePoints, parsed.Chars);
    for (size_t i = 0; i < codePoints.size(); ++i) {
        // Entry i describes code point i, markup included, so the two arrays share an index.
        const StyledChar& c = parsed.Chars[i];
        if (c.Kind != StyledChar::Role::Glyph) continue;
        parsed.Visible += codePoints[i];
        parsed.Styles += c.Bold ? (c.Italic ? 'B' : 'b') : (c.Italic ? 'i' : '.');
    }
    return parsed;
}

// The style of the one visible character of a text.
StyledChar Only(const char* text) {
    const Parsed parsed = Parse(text);
    // Does not stop the helper: with no glyph at all it reports the failure and returns a default
    // StyledChar.
    EXPECT_EQ(parsed.Visible.size(), 1u) << text;
    for (const StyledChar& c : parsed.Chars) {
        if (c.Kind == StyledChar::Role::Glyph) return c;
    }
    return {};
}
} // namespace

TEST(RichTextParserTest, TagsStyleWhatTheyEncloseAndAnythingMalformedStaysLiteral) {
    // Styles needs one letter per visible code point, so a rejected tag adds a letter for each of
    // its own characters: "<b>a" gives four dots. Tag names match in either case, while an unknown
    // tag, a missing partner or a value on a tag that takes none leaves both ends as text.
    // Japanese characters count once, not once per byte.
    const struct {
        const char* Input;
        const char32_t* Visible;
        const char* Styles;
    } cases[] = {
        {"a<b>b</b>c", U"abc", ".b."},
        {"<b>a<i>b</i>c</b>", U"abc", "bBb"},
        {"<B>a</B><I>b</I>", U"ab", "bi"},
        {"<u>a</u>", U"<u>a</u>", "........"},
        {"<b>a", U"<b>a", "...."},
        {"a</b>", U"a</b>", "....."},
        {"<b=1>a</b>", U"<b=1>a</b>", ".........."},
        // </b> does not close the innermost <i>, so it and the unclosed <b> are text.
        {"<b><i>a</b></i>", U"<b>a</b>", "...iiiii"},
        {"1 < 2 > 0", U"1 < 2 > 0", "........."},
        {"<i>日本</i>語", U"日本語", "ii."},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.Input);
        EXPECT_EQ(parsed.Visible, c.Visible) << c.Input;
        EXPECT_EQ(parsed.Styles, c.Styles) << c.Input;
    }
}

TEST(RichTextParserTest, SizeAndColourTagsCarryTheirValues) {
    // Size 0 and an empty Tint mean that no tag set them. Values may be bare or in single or
    // double quotes, colours may be names or hex digits in either case, and an eight digit colour
    // ends with its alpha, so 80 becomes 128.
    const struct {
        const char* Input;
        int Size;
        std::optional<Color> Tint;
    } cases[] = {
        {"<size=20>x</size>", 20, std::nullopt},
        {"<size=\"64\">x</size>", 64, std::nullopt},
        {"<color=#FF8000>x</color>", 0, Color::FromBytes(255, 128, 0)},
        {"<color=#ff800080>x</color>", 0, Color::FromBytes(255, 128, 0, 128)},
        {"<color=red>x</color>", 0, Color::FromBytes(255, 0, 0)},
        {"<COLOR=Grey>x</color>", 0, Color::FromBytes(128, 128, 128)},
        {"<color='orange'>x</color>", 0, Color::FromBytes(255, 165, 0)},
        {"<size=30><color=blue>x</color></size>", 30, Color::FromBytes(0, 0, 255)},
    };
    for (const auto& c : cases) {
        const StyledChar x = Only(c.Input);
        EXPECT_EQ(x.Size, c.Size) << c.Input;
        EXPECT_EQ(x.Tint, c.Tint) << c.Input;
    }
}

TEST(RichTextParserTest, BadValuesLeaveTheTagAsText) {
    for (const char* input : {"<size=abc>x</size>", "<size=0>x</size>", "<size=-4>x</size>", "<color=nosuch>x</color>",
                              "<color=#12345>x</color>", "<color>x</color>"}) {
        const Parsed parsed = Parse(input);
        // Equal to the whole input, so the closing tag must stay visible as well once its opening
        // tag is refused. Sizes have to be positive numbers, and a colour with five digits is
        // neither of the accepted lengths.
        EXPECT_EQ(parsed.Visible, Utf8::Decode(input)) << input;
    }
}

TEST(RichTextParserTest, InnerColourTagWinsUntilItCloses) {
    const Parsed parsed = Parse("<color=red>a<color=blue>b</color>c</color>");
    ASSERT_EQ(parsed.Visible, U"abc");
    std::vector<Color> tints;
    for (const StyledChar& c : parsed.Chars) {
        // An untinted glyph is recorded as clear, which differs from the expected colours and so
        // fails the comparison below.
        if (c.Kind == StyledChar::Role::Glyph) tints.push_back(c.Tint.value_or(Color::Clear));
    }
    // The third character is red again: closing the inner tag has to bring back the outer colour
    // and not merely remove the tint.
    EXPECT_EQ(tints, (std::vector<Color>{Color::FromBytes(255, 0, 0), Color::FromBytes(0, 0, 255), Color::FromBytes(255, 0, 0)}));
}

TEST(RichTextParserTest, QuadMarksItsFirstCharacterAndNamesItsSprite) {
    const struct {
        const char* Input;
        std::string Sprite;
    } cases[] = {{"<quad/>", ""}, {"<quad name=coin/>", "coin"}, {"<QUAD size=40 name=\"gem\" />", "gem"}};
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.Input);
        ASSERT_FALSE(parsed.Chars.empty());
        EXPECT_EQ(parsed.Chars[0].Kind, StyledChar::Role::Quad) << c.Input;
        EXPECT_EQ(parsed.Chars[0].Sprite, c.Sprite) << c.Input;
        // The rest of the tag must be markup, so one tag yields one square and none of its
        // letters. This also catches glyphs left over from the longer text parsed before.
        for (size_t i = 1; i < parsed.Chars.size(); ++i) EXPECT_EQ(parsed.Chars[i].Kind, StyledChar::Role::Markup) << c.Input;
    }
}
