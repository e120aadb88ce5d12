#include "engine/system/RuntimeLibrary.h"

#include <atomic>
#include <string>
#include <thread>

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine::platform {
namespace {

struct LibraryCase {
    const char* Name;
    const char* File;
    const char* Function;
    bool Available;
    // Part of the reason given when it is not.
    const char* Reason;
};

const char* wantedFunction = nullptr;
decltype(&::SDL_GetPlatform) foundFunction = nullptr;

bool ResolveWanted(RuntimeLibrary& library) { return library.Find(wantedFunction, foundFunction); }

// Holds the load until the test has started it again. Relaxed, so that nothing but the library
// orders that second start against the load's end (a thread sanitizer sees any race between them).
std::atomic<bool> startedAgain = false;

bool ResolveOnceStartedAgain(RuntimeLibrary& library) {
    while (!startedAgain.load(std::memory_order_relaxed)) std::this_thread::yield();
    return ResolveWanted(library);
}

class RuntimeLibraryTest : public ::testing::TestWithParam<LibraryCase> {};

TEST_P(RuntimeLibraryTest, LoadsOnItsThreadAndNamesWhatIsMissing) {
    const LibraryCase& test = GetParam();
    wantedFunction = test.Function;
    foundFunction = nullptr;
    RuntimeLibrary library("libSDL2-2.0.so.0", ResolveWanted);
    library.StartLoading(test.File);
    ASSERT_EQ(library.Available(), test.Available) << library.Error();
    EXPECT_EQ(library.Loaded(), test.Available);
    EXPECT_FALSE(library.Loading());
    if (test.Available) {
        ASSERT_NE(foundFunction, nullptr);
        EXPECT_STREQ(foundFunction(), SDL_GetPlatform()) << "the same function as the linked one";
    } else {
        EXPECT_NE(library.Error().find(test.Reason), std::string::npos) << library.Error();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RuntimeLibraryTest,
    ::testing::Values(LibraryCase{"Present", "libSDL2-2.0.so.0", "SDL_GetPlatform", true, ""},
                      LibraryCase{"FunctionMissing", "libSDL2-2.0.so.0", "SDL_NoSuchFunction", false,
                                  "no SDL_NoSuchFunction in libSDL2-2.0.so.0"},
                      LibraryCase{"FileMissing", "libTorsigridNoSuchLibrary.so.0", "SDL_GetPlatform", false,
                                  "libTorsigridNoSuchLibrary.so.0"}),
    [](const auto& test) { return std::string(test.param.Name); });

// The audio backend starts the load again every frame until it is in.
TEST(RuntimeLibraryStartTest, StartingAgainDuringALoadLeavesThatLoadAsItIs) {
    wantedFunction = "SDL_GetPlatform";
    foundFunction = nullptr;
    startedAgain = false;
    RuntimeLibrary library("libSDL2-2.0.so.0", ResolveOnceStartedAgain);
    library.StartLoading("libSDL2-2.0.so.0");
    library.StartLoading("libTorsigridNoSuchLibrary.so.0");
    EXPECT_TRUE(library.Loading());
    startedAgain.store(true, std::memory_order_relaxed);
    ASSERT_TRUE(library.Available()) << library.Error();
    EXPECT_NE(foundFunction, nullptr);
}

} // namespace
} // namespace engine::platform
