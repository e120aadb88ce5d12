/*
 * Checks the text form of a sprite layout index: entries written out and parsed again are found by
 * hash with the same size and margin, and malformed text gives no index at all.
 */
#include "engine/platform/SpriteLayoutIndex.h"

#include <gtest/gtest.h>

using engine::platform::SpriteLayoutIndex;

TEST(SpriteLayoutIndexTest, WhatIsWrittenReadsBack) {
    const auto index = SpriteLayoutIndex::Parse(SpriteLayoutIndex::Write({{0x00AB, {1080, 1920, 0}}, {0xFFFFFFFFFFFFFFFFULL, {96, 96, 2}}}));
    ASSERT_TRUE(index);
    const auto background = index->Find(0x00AB);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->Width, 1080);
    EXPECT_EQ(background->Height, 1920);
    EXPECT_EQ(background->Margin, 0);
    ASSERT_TRUE(index->Find(0xFFFFFFFFFFFFFFFFULL));
    EXPECT_EQ(index->Find(0xFFFFFFFFFFFFFFFFULL)->Margin, 2);
    EXPECT_FALSE(index->Find(0x00AC));
    // The magic line alone is a valid index without entries, whereas wholly empty text is refused
    // below.
    EXPECT_TRUE(SpriteLayoutIndex::Parse("TGI1\n")->Empty());
}

// Most cases break one thing in an otherwise good entry; the last shows that a valid first line
// does not save the text when a later one is broken.
TEST(SpriteLayoutIndexTest, TextThatIsNotAnIndexIsRefusedWhole) {
    const struct {
        const char* Name;
        const char* Text;
    } cases[] = {
        {"empty", ""},
        {"another format", "TGI2\n00ab 10 10 0\n"},
        {"magic run on", "TGI1x\n"},
        {"a field short", "TGI1\n00ab 10 10\n"},
        {"a field more", "TGI1\n00ab 10 10 0 7\n"},
        {"no hash", "TGI1\nzz 10 10 0\n"},
        {"a negative size", "TGI1\n00ab -10 10 0\n"},
        {"no size", "TGI1\n00ab 0 10 0\n"},
        {"too large", "TGI1\n00ab 99999 10 0\n"},
        {"a huge margin", "TGI1\n00ab 10 10 500\n"},
        {"two spaces", "TGI1\n00ab  10 10 0\n"},
        {"a good line then a bad one", "TGI1\n00ab 10 10 0\nbroken\n"},
    };
    for (const auto& c : cases) EXPECT_FALSE(SpriteLayoutIndex::Parse(c.Text)) << c.Name;
}
