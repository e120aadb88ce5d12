#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEchoToStderr(true); }
};

TEST_F(LogTest, TakeNewReturnsEachLineOnceInOrder) {
    Log::Write("first");
    Log::Write("second");
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string>{"first", "second"}));
    Log::Write("third");
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string>{"third"}));
    EXPECT_TRUE(Log::TakeNew().empty());
}

TEST_F(LogTest, KeepsOnlyTheLatestThousandLines) {
    for (int i = 0; i < 1005; ++i) Log::Write("line " + std::to_string(i));
    const std::vector<std::string> lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.front(), "line 5");
    EXPECT_EQ(lines.back(), "line 1004");
}

TEST_F(LogTest, ALineWithBreaksStaysOneLine) {
    Log::Write("path a\nb\r\tc");
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string>{"path a b  c"}));
}

} // namespace
} // namespace engine
