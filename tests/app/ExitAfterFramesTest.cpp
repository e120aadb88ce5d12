#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

namespace {

struct Outcome {
    int ExitCode = -1;
    std::string Out;
};

// The real executable in a window on the dummy video driver.
Outcome RunGame(const std::string& arguments) {
    const auto data = std::filesystem::temp_directory_path() / ("torsigrid-exit-" + std::to_string(::getpid()));
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " TORSIGRID_BINARY_DIR "/torsigrid --offline --data-dir " +
                                data.string() + " " + arguments + " 2>/dev/null";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 256> chunk{};
    while (size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) outcome.Out.append(chunk.data(), read);
    const int status = ::pclose(pipe);
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(data);
    return outcome;
}

TEST(ExitAfterFramesTest, DrawsTheFramesReportsTheirTimingAndQuits) {
    const Outcome outcome = RunGame("--exit-after-frames 3");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Out;
    const auto report = nlohmann::json::parse(outcome.Out);
    EXPECT_EQ(report["frames"], 3);
    EXPECT_GT(report["firstPresentNs"].get<long long>(), 0);
    EXPECT_GT(report["frameMedianMs"].get<double>(), 0.0);
}

TEST(ExitAfterFramesTest, RefusesACountOutsideItsRange) {
    for (const char* count : {"0", "-1", "x", "1000001"})
        EXPECT_EQ(RunGame(std::string("--exit-after-frames ") + count).ExitCode, 2) << count;
}

} // namespace
