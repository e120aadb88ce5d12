#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/driver/DriverRunner.h"

namespace {

constexpr const char* GoldenFolder = TORSIGRID_SOURCE_DIR "/tests/driver/golden/";

// FNV-1a over every answer, each followed by a newline: any changed byte changes the hash.
std::string HashOf(const std::vector<std::string>& answers) {
    uint64_t hash = 14695981039346656037ull;
    for (const std::string& answer : answers) {
        for (const char c : answer + '\n') {
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// One scripted game: right and wrong taps, pause, continue, restart, a lost game, a language
// switch and the driver's error answers. Twice the same bytes, and the bytes the hash was taken of.
TEST(DeterminismGoldenTest, ScriptedGameAnswersTheSameBytesEveryRun) {
    const auto script = DriverRunner::Load(std::string(GoldenFolder) + "game.jsonl");
    const DriverRunner::Run first = DriverRunner::Play(script);
    const DriverRunner::Run second = DriverRunner::Play(script);
    ASSERT_EQ(first.Answers.size(), script.Steps.size());
    for (size_t i = 0; i < first.Answers.size(); ++i)
        ASSERT_EQ(first.Answers[i], second.Answers[i]) << "line " << i + 1 << ": " << script.Steps[i].Command;

    std::string golden;
    std::ifstream(std::string(GoldenFolder) + "game.hash") >> golden;
    EXPECT_EQ(HashOf(first.Answers), golden)
        << "An answer of the scripted game changed. If the change is meant, write the new hash into "
           "tests/driver/golden/game.hash (the script's lines after the first, piped into torsigrid --driver "
           "with its options, show the answers).";
}

} // namespace
