/*
 * Checks where lines of Japanese, Chinese and Latin text may break, once with ICU as the breaker
 * and once with the built-in table. Text goes through LineBreaks::Find, whose start flags feed a
 * TextLayout over a fixed-width font, and the lines are read back from where the characters
 * landed. The breaker and the language are settings shared across tests, so the fixture takes its
 * breaker out again for the table tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/IcuLibrary.h"
#include "engine/platform/IcuLineBreaker.h"
#include "engine/ui/FixedMetricFontProvider.h"
#include "engine/ui/LineBreaks.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine::platform {
namespace {

// Every character of the stand-in font is 20 units wide at the default size, so a rect of n
// times 20 holds n characters.
constexpr float CharWidth = 20.0f;

// Lays the text out in a rect charsPerLine characters wide and groups the characters by the height
// of their pens. Nothing is dropped at a break, so a space stays at the end of its line.
std::vector<std::u32string> Lines(const std::string& utf8, const std::string& language, int charsPerLine) {
    const std::u32string text = Utf8::Decode(utf8);
    const std::vector<StyledChar> styles(text.size());
    LineBreaks::SetLanguage(language);
    std::vector<uint8_t> mayStart;
    LineBreaks::Find(text, styles, mayStart);
    FixedMetricFontProvider fonts;
    const TextSettings settings;
    TextLayout layout(text, styles, mayStart, settings, fonts, 1.0f, {});
    layout.Arrange({0.0f, 0.0f, CharWidth * static_cast<float>(charsPerLine), 1000.0f});
    std::vector<std::u32string> lines;
    float lineY = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        const float y = layout.Chars()[i].Pen.Y;
        // The first character opens a line whatever its height, since lineY starts at 0 and could
        // equal it.
        if (lines.empty() || y != lineY) lines.emplace_back();
        lineY = y;
        lines.back() += text[i];
    }
    return lines;
}

std::vector<std::u32string> Decoded(const std::vector<std::string>& lines) {
    std::vector<std::u32string> decoded;
    for (const std::string& line : lines) decoded.push_back(Utf8::Decode(line));
    return decoded;
}

struct BreakCase {
    const char* Language;
    const char* Text;
    int CharsPerLine;
    std::vector<std::string> Icu, Table;
};

class LineBreakTest : public ::testing::TestWithParam<BreakCase> {
protected:
    // Leaves no breaker behind, so that LineBreakTableTest, which sets none, gets the table.
    void TearDown() override { LineBreaks::SetBreaker(nullptr); }
};

TEST_P(LineBreakTest, IcuBreaksByTheScriptsRulesAndTheTableServesWithoutIt) {
    const BreakCase& c = GetParam();
    ASSERT_NE(IcuLibrary::Functions(), nullptr);
    LineBreaks::SetBreaker(&IcuLineBreaker::Find);
    EXPECT_EQ(Lines(c.Text, c.Language, c.CharsPerLine), Decoded(c.Icu)) << "with ICU";
    // As where ICU cannot be opened (the browser build).
    LineBreaks::SetBreaker(nullptr);
    EXPECT_EQ(Lines(c.Text, c.Language, c.CharsPerLine), Decoded(c.Table)) << "by the table";
}

INSTANTIATE_TEST_SUITE_P(
    JapaneseAndChinese, LineBreakTest,
    ::testing::Values(
        // Phrases stay whole; the table breaks between any two kana.
        BreakCase{"ja", "Torsigridへようこそ！", 12, {"Torsigridへ", "ようこそ！"}, {"Torsigridへよう", "こそ！"}},
        BreakCase{"ja", "制限時間は15秒。急いで！", 8, {"制限時間は", "15秒。急いで！"}, {"制限時間は", "15秒。急いで！"}},
        BreakCase{"ja", "一時停止できるよ。", 6, {"一時停止", "できるよ。"}, {"一時停止でき", "るよ。"}},
        // Neither a long sound mark nor a comma nor a full stop starts a line.
        BreakCase{"ja", "スーパー、ゲーム。", 5, {"スーパー、", "ゲーム。"}, {"スーパー、", "ゲーム。"}},
        // A number keeps its unit across the space between them.
        BreakCase{"zh-cn", "每个网格限时 15 秒，抓紧时间！", 10, {"每个网格限时 ", "15 秒，抓紧时间！"}, {"每个网格限时 ", "15 秒，抓紧时间！"}},
        BreakCase{"zh-cn", "抓紧时间！按可暂停游戏。", 4, {"抓紧时", "间！按可", "暂停游", "戏。"}, {"抓紧时", "间！按可", "暂停游", "戏。"}}));

// With three to a line スーパ would fit, but ー would then start the next line, so the break moves
// back to スー. ゲーム fits too, but 。 would follow alone, so ム goes down with it.
TEST(LineBreakTableTest, KeepsClosingMarksWithTheCharacterBeforeThem) {
    EXPECT_EQ(Lines("スーパー、ゲーム。", "ja", 3), Decoded({"スー", "パー、", "ゲー", "ム。"}));
}

TEST(LineBreakTableTest, SpacesBreakLatinTextAndANoBreakSpaceDoesNot) {
    std::vector<uint8_t> mayStart;
    LineBreaks::FindByTable(U"ab cd\u00A0ef", mayStart);
    // Index 3 is c, the character after the space: the flag marks what may start a line, not the
    // space itself. Index 6, after the no-break space, stays 0.
    EXPECT_EQ(mayStart, (std::vector<uint8_t>{0, 0, 0, 1, 0, 0, 0, 0}));
}

int breakerCalls = 0;
bool CountingBreaker(std::u32string_view ink, const std::string& language, std::vector<uint8_t>& mayStart) {
    ++breakerCalls;
    return IcuLineBreaker::Find(ink, language, mayStart);
}

// Find settles 120 and 7 by itself, while 1 20 and 12a reach the breaker, hence two calls. The
// direct IcuLineBreaker::Find call is the yardstick and bypasses the counter. GetParam must not be
// called here, as a TEST_F has no parameter.
TEST_F(LineBreakTest, ANumberBreaksNowhereWithoutAskingTheBreaker) {
    LineBreaks::SetBreaker(&CountingBreaker);
    LineBreaks::SetLanguage("de");
    breakerCalls = 0;
    for (const std::u32string text : {U"120", U"7", U"1 20", U"12a"}) {
        const std::vector<StyledChar> styles(text.size());
        std::vector<uint8_t> viaShortCut, viaIcu;
        LineBreaks::Find(text, styles, viaShortCut);
        ASSERT_TRUE(IcuLineBreaker::Find(text, "de", viaIcu));
        EXPECT_EQ(viaShortCut, viaIcu) << "as ICU breaks it";
    }
    EXPECT_EQ(breakerCalls, 2) << "only the texts that are not a plain number";
}

} // namespace
} // namespace engine::platform
