/*
 * Makes each script in the scenarios folder a test of its own. The folder is listed as the tests
 * are registered; each test then plays its script once and checks the answers step by step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/driver/DriverRunner.h"

namespace {

std::vector<std::string> Scenarios() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(TORSIGRID_SOURCE_DIR "/tests/driver/scenarios"))
        if (entry.path().extension() == ".jsonl") names.push_back(entry.path().stem().string());
    // The directory is listed in no fixed order; sorting keeps the tests in the same order
    // everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

class DriverScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DriverScenarioTest, AnswersAsTheScriptExpects) {
    const auto script = DriverRunner::Load(TORSIGRID_SOURCE_DIR "/tests/driver/scenarios/" + GetParam() + ".jsonl");
    // An unreadable file loads as no steps, and the loop below would then check nothing.
    ASSERT_FALSE(script.Steps.empty());
    const DriverRunner::Run run = DriverRunner::Play(script);
    EXPECT_EQ(run.ExitCode, 0);
    ASSERT_EQ(run.Answers.size(), script.Steps.size()) << "one answer per command";
    for (size_t i = 0; i < script.Steps.size(); ++i) {
        const std::string mismatch = DriverRunner::Mismatch(script.Steps[i], run.Answers[i]);
        EXPECT_EQ(mismatch, "") << "line " << i + 1 << ": " << script.Steps[i].Command;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, DriverScenarioTest, ::testing::ValuesIn(Scenarios()),
                         [](const auto& test) {
                             std::string name = test.param;
                             // GoogleTest takes no hyphens in test names, so "lost-game" would
                             // become "lost_game".
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
