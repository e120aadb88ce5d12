/*
 * Feeds SvgHeader::Parse opening tags, good and bad, and checks the size it gives, or that it
 * gives none.
 */
#include "engine/platform/SvgHeader.h"

#include <gtest/gtest.h>

using engine::platform::SvgHeader;

TEST(SvgHeaderTest, ReadsTheSizeFromTheOpeningTagAlone) {
    // Fractions round up: 20.2px by 10.5 is 21 by 11. A side the tag lacks comes from the viewBox,
    // so width 50 with a viewBox 1920 high is 50 by 1920. A side that is given but can't be used,
    // such as 100%, yields no size even with a viewBox there.
    const struct {
        const char* Text;
        std::optional<std::pair<int, int>> Size;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="128" viewBox="0 0 10 10">)", {{96, 128}}},
        {R"(<?xml version="1.0"?><svg width='20.2px' height = "10.5" >)", {{21, 11}}},
        {R"(<svg viewBox="0,0 1080 1920"><rect width="5" height="5"/></svg>)", {{1080, 1920}}},
        {R"(<svg width="50" viewBox="0 0 1080 1920">)", {{50, 1920}}},
        {R"(<svg stroke-width="3" viewBox="0 0 30 40">)", {{30, 40}}},
        {R"(<svg width="10mm" height="10mm">)", std::nullopt},
        {R"(<svg width="100%" height="100%" viewBox="0 0 8 8">)", std::nullopt},
        {R"(<svg width="-4" height="4">)", std::nullopt},
        {R"(<svg width="99999" height="4">)", std::nullopt},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
        {R"(<svg width="4" height="4")", std::nullopt},
        {"not an svg at all", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto header = SvgHeader::Parse(c.Text);
        ASSERT_EQ(header.has_value(), c.Size.has_value()) << c.Text;
        if (!header) continue;
        EXPECT_EQ(header->Width, c.Size->first) << c.Text;
        EXPECT_EQ(header->Height, c.Size->second) << c.Text;
    }
}
