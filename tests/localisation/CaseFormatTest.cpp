/*
 * Checks ApplyCaseFormat with tables of format, language and text: letters follow the case rules
 * of the language, while the inside of a markup tag stays as written.
 */
#include "localisation/CaseFormat.h"

#include <gtest/gtest.h>

namespace MultiLanguage {
namespace {

struct Recasing {
    CaseFormat Format;
    const char* Language;
    const char* Text;
    const char* Expected;
};

// Normal returns the text as given. A change of case can change the length, as ß becomes SS, so
// the result cannot be written over the input letter by letter. An unusable language such as "not
// a tag" still converts ok to OK, and kana, which have no case, pass through.
TEST(CaseFormatTest, ConvertsByTheRulesOfTheLanguage) {
    const Recasing cases[] = {
        {CaseFormat::Normal, "en", "MiXed Case", "MiXed Case"},
        {CaseFormat::UpperCase, "en", "New Best", "NEW BEST"},
        {CaseFormat::UpperCase, "ru", "ёлка и привет", "ЁЛКА И ПРИВЕТ"},
        {CaseFormat::UpperCase, "vi", "tiếng việt", "TIẾNG VIỆT"},
        {CaseFormat::UpperCase, "de", "Straße", "STRASSE"},
        {CaseFormat::UpperCase, "ja", "スコア score", "スコア SCORE"},
        {CaseFormat::LowerCare, "de", "GRÜSSE", "grüsse"},
        {CaseFormat::LowerCare, "ru", "ПРИВЕТ", "привет"},
        {CaseFormat::LowerCare, "vi", "TIẾNG VIỆT", "tiếng việt"},
        // The language decides: a Turkish dotless and dotted i.
        {CaseFormat::UpperCase, "tr", "istanbul", "İSTANBUL"},
        {CaseFormat::UpperCase, "en", "istanbul", "ISTANBUL"},
        {CaseFormat::UpperCase, "not a tag", "ok", "OK"},
        {CaseFormat::UpperCase, "en", "", ""},
        // A broken byte becomes the replacement character; the letters around it still change.
        {CaseFormat::UpperCase, "en", "ab\xFF" "cd", "AB\uFFFD" "CD"},
    };
    for (const Recasing& c : cases) {
        EXPECT_EQ(ApplyCaseFormat(c.Format, c.Text, c.Language), c.Expected) << c.Language << " " << c.Text;
    }
}

// Only a real tag is protected: a lone less-than sign, as in the last row, does not keep the b
// after it from becoming B.
TEST(CaseFormatTest, MarkupKeepsItsLetters) {
    const Recasing cases[] = {
        {CaseFormat::UpperCase, "en", "<color=red>go</color> now", "<color=red>GO</color> NOW"},
        {CaseFormat::UpperCase, "en", "take <quad name=coin/> coins", "TAKE <quad name=coin/> COINS"},
        {CaseFormat::LowerCare, "en", "<B>BIG</B>", "<B>big</B>"},
        {CaseFormat::UpperCase, "en", "a < b", "A < B"},
    };
    for (const Recasing& c : cases) EXPECT_EQ(ApplyCaseFormat(c.Format, c.Text, c.Language), c.Expected) << c.Text;
}

} // namespace
} // namespace MultiLanguage
