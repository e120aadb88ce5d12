/*
 * Runs the built game as a child process and judges it by its exit code and captured output.
 * RunGame builds a shell command, reads one output stream to its end and removes the data folder
 * afterwards. The tests cover the timing report, the refusal of bad frame counts and the libraries
 * loaded on a first and a second start.
 */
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

// The real executable in a window on the dummy video driver, with what it writes to standard
// output, or with its log instead.
Outcome RunGame(const std::string& arguments, const std::string& environment = "", bool readLog = false) {
    const auto data = std::filesystem::temp_directory_path() / ("torsigrid-exit-" + std::to_string(::getpid()));
    // With readLog, the order of the redirections matters: standard error is first pointed at the
    // pipe, then standard output is dropped. The other way round both would be dropped.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + environment + " " TORSIGRID_BINARY_DIR
                                "/torsigrid --offline --data-dir " + data.string() + " " + arguments +
                                (readLog ? " 2>&1 >/dev/null" : " 2>/dev/null");
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 256> chunk{};
    while (size_t read = std::fread(chunk.data(), 1, chunk.size(), pipe)) outcome.Out.append(chunk.data(), read);
    const int status = ::pclose(pipe);
    // Anything but a normal exit gives -1, which matches neither of the codes the tests expect, 0
    // and 2.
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

// The loader's trace names each library as "needed by" the program or "dynamically loaded".
TEST(ExitAfterFramesTest, AWarmStartLoadsNoImageLibraryAndTheMixerOnlyAtRunTime) {
    const auto cache = std::filesystem::temp_directory_path() / ("torsigrid-libraries-" + std::to_string(::getpid()));
    const std::string environment = "LD_DEBUG=files XDG_CACHE_HOME=" + cache.string();
    const std::string cold = RunGame("--exit-after-frames 1", environment, true).Out;
    // Must follow the cold run and share its cache folder, since the first run is what fills it.
    const std::string warm = RunGame("--exit-after-frames 1", environment, true).Out;
    std::filesystem::remove_all(cache);
    EXPECT_NE(cold.find("file=libSDL2_image"), std::string::npos) << "a cold start draws its sprites with it";
    EXPECT_EQ(warm.find("file=libSDL2_image"), std::string::npos) << "a warm start reads them from the cache";
    for (const std::string& trace : {cold, warm}) {
        // Takes the first trace line naming the mixer, from that name to the line's end, so a
        // "needed by" belonging to another library does not count.
        const size_t mixer = trace.find("file=libSDL2_mixer");
        ASSERT_NE(mixer, std::string::npos) << "the sound starts after the first frame";
        EXPECT_EQ(trace.substr(mixer, trace.find('\n', mixer) - mixer).find("needed by"), std::string::npos);
    }
}

} // namespace
