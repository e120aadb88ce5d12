/*
 * Checks the static Log from both ends: the lines kept in memory, taken with TakeNew, and the copy
 * written to a file. Memory keeps a bounded number of lines, one line has a bounded length, and
 * the file has a bounded size, and each limit is tested by going just past it. Since the log is
 * shared by the process, the fixture clears it first and closes its file afterwards, even when a
 * test stops early.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace engine {
namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    void TearDown() override {
        Log::CloseFile();
        Log::SetEchoToStderr(true);
    }
};

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    // Each break or tab turns into one space, so "\r\t" leaves two.
    Log::Write("path a\nb\r\tc");
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string>{"path a b  c"}));
}

TEST_F(LogTest, ALongLineIsCutAtACharacterBoundaryAndSaysHowMuchWasLeftOut) {
    // 399 bytes with the prefix, then a two-byte letter that would straddle the cut.
    const std::string text = std::string(391, 'a') + "\xC3\xA9" + std::string(50'000'000, 'b');
    // The prefix is 8 bytes, and with 391 letters makes 399. A cut at 400 would split the two-byte
    // letter, so it falls back to 399, leaving out 2 + 50,000,000 bytes.
    Log::Write("stored: " + text);
    const std::vector<std::string> lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_LT(lines[0].size(), 450u);
    EXPECT_EQ(lines[0].find('\xC3'), std::string::npos);
    EXPECT_TRUE(lines[0].ends_with("... (" + std::to_string(8 + text.size() - 399) + " more bytes)"));
}

TEST_F(LogTest, AFileGetsEveryLineAndTheRunBeforeKeepsItsOwn) {
    const auto folder = std::filesystem::temp_directory_path() / ("torsigrid-log-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "torsigrid.log";
    ASSERT_TRUE(Log::WriteToFile(file));
    Log::Write("first run");
    EXPECT_EQ(Contents(file), "first run\n") << "written through, before the file is closed";
    // Opening the same path again moves the first run's file to ".old" and starts an empty one.
    ASSERT_TRUE(Log::WriteToFile(file));
    Log::Write("second run");
    Log::CloseFile();
    Log::Write("only in memory");
    EXPECT_EQ(Contents(file), "second run\n");
    EXPECT_EQ(Contents(folder / "torsigrid.log.old"), "first run\n");
    EXPECT_FALSE(Log::WriteToFile(folder / "missing" / "torsigrid.log"));
    std::filesystem::remove_all(folder);
}

TEST_F(LogTest, AFullFileSaysSoAndTakesNoMoreLines) {
    const auto file = std::filesystem::temp_directory_path() / ("torsigrid-full-" + std::to_string(::getpid()) + ".log");
    ASSERT_TRUE(Log::WriteToFile(file));
    const std::string line(399, 'x');
    // Each line takes 400 bytes with its break. 8,388,608 / 400 is 20,971, and ten more make
    // 8,392,400 bytes, just over the limit.
    for (int i = 0; i < 8 * 1024 * 1024 / 400 + 10; ++i) Log::Write(line);
    Log::Write("after");
    Log::CloseFile();
    const std::string text = Contents(file);
    // The extra 100 bytes leave room for the closing notice.
    EXPECT_LE(text.size(), 8u * 1024 * 1024 + 100);
    EXPECT_TRUE(text.ends_with("\nLog file full: later lines are left out\n"));
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".old");
}

} // namespace
} // namespace engine
