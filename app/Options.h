#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Device.h"
#include "progress/DateTime.h"

// The command line, shared by the windowed game and the driver.
struct Options {
    bool Driver = false;
    bool Help = false;
    bool Version = false;
    bool Fullscreen = false;
    // The debug log on standard error too; otherwise only in the data folder's log file.
    bool Verbose = false;
    std::string DataDir;
    std::optional<uint64_t> Seed;
    // The device's clock at the start, advancing with the game's real time; the system clock when unset.
    std::optional<UITemplate::DateTime> Clock;
    engine::RuntimePlatform Platform = engine::RuntimePlatform::Android;
    std::string DeviceLanguage = "English";
    bool Offline = false;
    // The game services: the local stand-in, a torsigrid-services server, or none at all.
    enum class GamesService { Local, Net, Off };
    GamesService Games = GamesService::Local;
    std::string GamesServer; // the server's base URL, with --games net
    double GamesLatency = 0.0;
    int ScreenWidth = 1080;
    int ScreenHeight = 1920;
    int WindowWidth = 540;
    int WindowHeight = 960;
    // Draws this many frames as fast as it can, prints a timing line, flushes and quits (0: run
    // until the window closes). For start-up and frame benchmarks.
    int ExitAfterFrames = 0;
};

struct ParsedOptions {
    Options Values;
    std::string Error; // empty when the command line was understood
};

ParsedOptions ParseOptions(int argc, char** argv);
const char* OptionsHelp();
