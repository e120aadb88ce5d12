/*
 * Checks how ParseOptions turns a command line into option values or an error text. Parse builds
 * an argument array like the one main receives, and the tests look at the result's Error and
 * Values. One test covers the defaults, and two tables cover the rest: command lines that must be
 * accepted, each with a predicate on the values, and command lines that must be refused, each with
 * its exact message. A new option needs a row in the table that fits, not a new test.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

ParsedOptions Parse(std::vector<std::string> args) {
    // The program name takes slot 0, as in a real argv. It must go in before the pointers are
    // collected, because inserting moves the strings and would leave earlier pointers dangling.
    // For {"--seed", "7"} the parser gets a count of 3.
    args.insert(args.begin(), "torsigrid");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(OptionsTest, WithoutArgumentsTheWindowedGameStartsWithItsDefaults) {
    const ParsedOptions parsed = Parse({});
    EXPECT_EQ(parsed.Error, "");
    EXPECT_FALSE(parsed.Values.Driver);
    EXPECT_FALSE(parsed.Values.Seed.has_value());
    EXPECT_EQ(parsed.Values.Platform, engine::RuntimePlatform::Android);
    EXPECT_EQ(parsed.Values.ScreenWidth, 1080);
    EXPECT_EQ(parsed.Values.ScreenHeight, 1920);
}

struct Understood {
    std::vector<std::string> Args;
    // Looks only at the values its row is about, so a changed default elsewhere does not fail the
    // row.
    std::function<bool(const Options&)> Holds;
};

class OptionsUnderstoodTest : public ::testing::TestWithParam<Understood> {};

TEST_P(OptionsUnderstoodTest, SetsItsValue) {
    const ParsedOptions parsed = Parse(GetParam().Args);
    // This has to stop the test on an error: the predicates assume a successful parse, and the one
    // for --clock reads through o.Clock, which a refused line may leave unset. Args[0] names the
    // row in a failure, so a row needs at least one argument.
    ASSERT_EQ(parsed.Error, "") << GetParam().Args[0];
    EXPECT_TRUE(GetParam().Holds(parsed.Values)) << GetParam().Args[0];
}

// Several rows sit on an edge. The seed is 2^64 - 1, the largest 64-bit unsigned value, and the
// window size pairs the greatest width accepted, 16384, with the smallest height, 1. The --verbose
// row also checks that the option is not mistaken for -v, which asks for the version.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionsUnderstoodTest,
    ::testing::Values(
        Understood{{"--driver"}, [](const Options& o) { return o.Driver; }},
        Understood{{"--version"}, [](const Options& o) { return o.Version; }},
        Understood{{"-v"}, [](const Options& o) { return o.Version; }},
        Understood{{"--verbose"}, [](const Options& o) { return o.Verbose && !o.Version; }},
        Understood{{"-h"}, [](const Options& o) { return o.Help; }},
        Understood{{"--offline"}, [](const Options& o) { return o.Offline; }},
        Understood{{"--fullscreen"}, [](const Options& o) { return o.Fullscreen; }},
        Understood{{"--seed", "18446744073709551615"}, [](const Options& o) { return o.Seed == 18446744073709551615ull; }},
        Understood{{"--clock", "2026-01-01T12:00:00"}, [](const Options& o) { return o.Clock->ToIsoString() == "2026-01-01T12:00:00"; }},
        Understood{{"--data-dir", "/tmp/x"}, [](const Options& o) { return o.DataDir == "/tmp/x"; }},
        Understood{{"--platform", "ios"}, [](const Options& o) { return o.Platform == engine::RuntimePlatform::IPhonePlayer; }},
        Understood{{"--platform", "other"}, [](const Options& o) { return o.Platform == engine::RuntimePlatform::Other; }},
        Understood{{"--device-language", "Russian"}, [](const Options& o) { return o.DeviceLanguage == "Russian"; }},
        Understood{{"--screen", "1536x2048"}, [](const Options& o) { return o.ScreenWidth == 1536 && o.ScreenHeight == 2048; }},
        Understood{{"--window", "16384x1"}, [](const Options& o) { return o.WindowWidth == 16384 && o.WindowHeight == 1; }},
        Understood{{"--games", "net", "--games-server", "http://127.0.0.1:8787"},
                   [](const Options& o) { return o.Games == Options::GamesService::Net && o.GamesServer == "http://127.0.0.1:8787"; }},
        Understood{{"--games", "net", "--games-server", "https://games.example.org/torsigrid"},
                   [](const Options& o) { return o.GamesServer == "https://games.example.org/torsigrid"; }}));

struct Refused {
    std::vector<std::string> Args;
    std::string Error;
};

class OptionsRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(OptionsRefusedTest, SaysWhatIsWrong) {
    // The whole message is compared, so rewording an error in the parser means changing its row
    // here too.
    EXPECT_EQ(Parse(GetParam().Args).Error, GetParam().Error);
}

// These rows mark where accepting ends. Seed -1 must not wrap round to the largest seed, which the
// table above accepts, and 7x and 1080x1920px show that a valid beginning is not enough. A width
// of 16385 is one past the limit, and 0 is below it. The last row's host merely begins with the
// loopback address, so a prefix comparison would wrongly let plain http through to another
// machine.
INSTANTIATE_TEST_SUITE_P(
    Options, OptionsRefusedTest,
    ::testing::Values(Refused{{"--sed", "7"}, "unknown option --sed"},
                      Refused{{"--seed"}, "--seed needs a number"},
                      Refused{{"--seed", "-1"}, "--seed needs a number, not -1"},
                      Refused{{"--seed", "7x"}, "--seed needs a number, not 7x"},
                      Refused{{"--clock", "tomorrow"}, "--clock needs a date like 2026-01-01T12:00:00"},
                      Refused{{"--data-dir"}, "--data-dir needs a folder"},
                      Refused{{"--data-dir", ""}, "--data-dir needs a folder"},
                      Refused{{"--platform", "web"}, "--platform needs android, ios or other, not web"},
                      Refused{{"--device-language", ""}, "--device-language needs a name"},
                      Refused{{"--device-language", "Klingon"}, "no language named Klingon"},
                      Refused{{"--screen", "1080"}, "--screen needs WxH"},
                      Refused{{"--screen", "0x1920"}, "--screen needs WxH"},
                      Refused{{"--screen", "1080x1920px"}, "--screen needs WxH"},
                      Refused{{"--window", "16385x100"}, "--window needs WxH"},
                      Refused{{"--games", "net"}, "--games net needs --games-server URL"},
                      Refused{{"--games-server", "ftp://127.0.0.1"}, "--games-server needs an http:// or https:// URL, not ftp://127.0.0.1"},
                      Refused{{"--games-server", "http://games.example.org"},
                              "--games-server needs https:// for another machine (plain http only to 127.0.0.1)"},
                      Refused{{"--games-server", "http://127.0.0.1.example.org"},
                              "--games-server needs https:// for another machine (plain http only to 127.0.0.1)"}));

} // namespace
