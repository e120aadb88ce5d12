/*
 * Checks Color's hex parsing and formatting, and its tint, blend and alpha helpers. Parsing
 * returns an optional, so malformed text shows up as an empty result.
 */
#include "engine/math/Color.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

// Six digits give an opaque colour, eight carry alpha last, and letter case does not matter.
TEST(ColorTest, FromHexReadsSixAndEightDigitForms) {
    const struct {
        const char* Text;
        Color Expected;
    } cases[] = {
        {"#FF8000", Color::FromBytes(255, 128, 0)},
        {"#ff8000", Color::FromBytes(255, 128, 0)},
        {"#12345678", Color::FromBytes(0x12, 0x34, 0x56, 0x78)},
        {"#000000", Color::Black},
        {"#FFFFFFFF", Color::White},
        {"#00000000", Color::Clear},
    };
    for (const auto& c : cases) {
        const std::optional<Color> color = Color::FromHex(c.Text);
        ASSERT_TRUE(color.has_value()) << c.Text;
        EXPECT_EQ(*color, c.Expected) << c.Text;
    }
}

TEST(ColorTest, FromHexRejectsMalformedText) {
    // Signs, a 0x prefix and inner spaces appear in texts of the right length, so a length check
    // alone would let them through.
    for (const char* text : {"", "#", "FF8000", "#FF800", "#FF80001", "#FF8000FF0", "#GG8000", "#FF 800",
                             "#+F8000", "#-18000", "#0xF800", " #FF8000", "#FF8000 "}) {
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
    }
}

TEST(ColorTest, ToHexRoundsClampsAndReadsBack) {
    EXPECT_EQ(Color::FromBytes(0x12, 0xAB, 0x00, 0xFF).ToHex(), "#12AB00FF");
    // 2 and -1 clamp to FF and 00, and 0.5 * 255 = 127.5 rounds up to 128, which is 80 in hex.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f, 1.0f).ToHex(), "#FF0080FF");
    const Color color = Color::FromBytes(1, 2, 254, 100);
    EXPECT_EQ(Color::FromHex(color.ToHex()), color);
}

TEST(ColorTest, TintLerpAndWithAlpha) {
    const Color half{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 1.0f) * half, Color(0.5f, 0.25f, 0.0f, 0.5f));
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The factor is clamped to 1, so 7 gives the end colour and does not overshoot.
    EXPECT_EQ(Color::Lerp(Color::Black, Color::White, 7.0f), Color::White);
    EXPECT_EQ(Color::White.WithAlpha(0.25f), Color(1.0f, 1.0f, 1.0f, 0.25f));
}
