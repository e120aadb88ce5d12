/*
 * Turns the command line into an Options value or a single error message. ParseOptions walks the
 * arguments once, storing each value as soon as it passes its check, and stops at the first one
 * that is wrong. Numbers must use up their whole argument, so trailing text is an error and not
 * ignored. Rules that involve two options wait until the loop is over, which lets them be given in
 * either order.
 */
#include "app/Options.h"

#include "engine/core/Device.h"

#include <charconv>
#include <cstring>

#include "engine/math/FloatText.h"

namespace {

// Width and height are written only on success, so a refused size leaves the caller's values as
// they were.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    auto [endW, errW] = std::from_chars(text.data(), text.data() + x, w);
    // The second number starts just after the x: in "1080x1920" the x is at 4 and the height is
    // read from 5.
    auto [endH, errH] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    // Each number must end exactly where its part ends. "1080x1920px" stops short of the end, and
    // "x1920" has no digits for the width, so both fail. Sides run from 1 to 16384.
    if (errW != std::errc{} || errH != std::errc{} || endW != text.data() + x ||
        endH != text.data() + text.size() || w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    width = w;
    height = h;
    return true;
}

// rfind with position 0 can match only at the very start, so a long text is not searched through.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The token travels with every request: in the clear only to this machine, else over TLS.
std::string ServerUrlProblem(const std::string& url) {
    if (StartsWith(url, "https://") && url.size() > 8) return {};
    if (!StartsWith(url, "http://")) return "--games-server needs an http:// or https:// URL, not " + url;
    const std::string rest = url.substr(7);
    // Cuts off a port or path. With neither, find_first_of gives npos and the whole rest is the
    // host.
    const std::string host = rest.substr(0, rest.find_first_of("/:"));
    // An IPv6 address has colons of its own, so the cut above would leave only "[". That form is
    // therefore matched against the uncut text.
    const bool loopback = host == "127.0.0.1" || host == "localhost" || StartsWith(rest, "[::1]");
    if (!loopback) return "--games-server needs https:// for another machine (plain http only to 127.0.0.1)";
    return {};
}

} // namespace

// The defaults and ranges quoted here are plain text, so a change to one in the code has to be
// repeated by hand. The pointer is to a string literal and must not be freed.
const char* OptionsHelp() {
    return "Usage: torsigrid [options]\n"
           "Remember the lit cells, watch the grid tumble, tap where they went.\n"
           "\n"
           "Options:\n"
           "  --driver                 automation mode: JSON commands on stdin, answers on stdout\n"
           "  --data-dir DIR           folder for the saved settings and game (default: see Folders)\n"
           "  --seed N                 seed for the random numbers (same seed, same grids)\n"
           "  --clock DATE             the device's clock starts at DATE (2026-01-01T12:00:00), then\n"
           "                           runs with the game's real time\n"
           "  --platform P             android, ios or other (default android)\n"
           "  --device-language NAME   system language by English name, e.g. Russian, ChineseSimplified\n"
           "  --offline                the device reports no network\n"
           "  --games local|net|off    the game services: the local stand-in (default), a server, or none\n"
           "  --games-server URL       the torsigrid-services server for --games net (https://, or\n"
           "                           http://127.0.0.1:PORT on this machine)\n"
           "  --games-latency SECONDS  how long the stand-in takes to answer (default 0)\n"
           "  --screen WxH             screen size reported to the game (default 1080x1920)\n"
           "  --window WxH             window size (default 540x960)\n"
           "  --fullscreen             start in full screen\n"
           "  --verbose                write the debug log to standard error as well\n"
           "  --exit-after-frames N    draw N frames unthrottled, print their timing, quit (benchmarks)\n"
           "  -v, --version            the version of the game\n"
           "  -h, --help               this text\n"
           "\n"
           "Keys:\n"
           "  arrows                   move the focus ring (a gamepad's pad too)\n"
           "  Space, Enter             press what has the focus (gamepad A)\n"
           "  Escape                   back (gamepad B)\n"
           "  P                        pause (gamepad Start)\n"
           "  F11                      full screen on and off\n"
           "\n"
           "Folders:\n"
           "  data                     $XDG_DATA_HOME/torsigrid, else ~/.local/share/torsigrid: the\n"
           "                           settings, the saved game, the local game services and the\n"
           "                           debug log (torsigrid.log; the run before in torsigrid.log.old)\n"
           "  cache                    $XDG_CACHE_HOME/torsigrid, else ~/.cache/torsigrid: drawn\n"
           "                           sprites, safe to delete\n"
           "  assets                   $TORSIGRID_ASSETS, else ../share/torsigrid beside the program\n";
}

// Starts from the defaults in Options and overrides them as it goes, so a repeated option takes
// its last value. Callers must look at Error first: on failure Values holds whatever was read up
// to that point. Parsing continues after --help and --version, so a later bad option still
// produces an error.
ParsedOptions ParseOptions(int argc, char** argv) {
    ParsedOptions parsed;
    Options& o = parsed.Values;
    // Records the message and returns a copy of the result, which lets each check fail in one
    // return statement.
    auto fail = [&parsed](std::string message) {
        parsed.Error = std::move(message);
        return parsed;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // At the end of the line it returns false and leaves i alone. Whatever follows is taken:
        // "--seed --offline" tries to read "--offline" as the number and fails.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--driver") {
            o.Driver = true;
        } else if (arg == "--help" || arg == "-h") {
            o.Help = true;
        } else if (arg == "--version" || arg == "-v") {
            o.Version = true;
        } else if (arg == "--fullscreen") {
            o.Fullscreen = true;
        } else if (arg == "--verbose") {
            o.Verbose = true;
        } else if (arg == "--offline") {
            o.Offline = true;
        } else if (arg == "--data-dir") {
            if (!value(o.DataDir) || o.DataDir.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            if (!value(v)) return fail("--seed needs a number");
            auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), seed);
            // "12abc" stops after the 2, so end falls short. "-1" is refused because an unsigned
            // read accepts no sign, and a number beyond 64 bits sets err.
            if (err != std::errc{} || end != v.data() + v.size()) return fail("--seed needs a number, not " + v);
            o.Seed = seed;
        } else if (arg == "--clock") {
            // The assignment is part of the test: ParseIso's result is stored in Clock, and an
            // empty one means the text was not a date.
            if (!value(v) || !(o.Clock = UITemplate::DateTime::ParseIso(v)))
                return fail("--clock needs a date like 2026-01-01T12:00:00");
        } else if (arg == "--platform") {
            if (!value(v)) return fail("--platform needs android, ios or other");
            if (v == "android") o.Platform = engine::RuntimePlatform::Android;
            else if (v == "ios") o.Platform = engine::RuntimePlatform::IPhonePlayer;
            else if (v == "other") o.Platform = engine::RuntimePlatform::Other;
            else return fail("--platform needs android, ios or other, not " + v);
        } else if (arg == "--games") {
            // A missing value is reported apart from an unknown one, so the second message can
            // quote what was typed.
            if (!value(v)) return fail("--games needs local, net or off");
            if (v == "local") o.Games = Options::GamesService::Local;
            else if (v == "net") o.Games = Options::GamesService::Net;
            else if (v == "off") o.Games = Options::GamesService::Off;
            else return fail("--games needs local, net or off, not " + v);
        } else if (arg == "--games-server") {
            if (!value(o.GamesServer)) return fail("--games-server needs a URL");
            // The address is checked even when another service is chosen, so a malformed one is an
            // error in every case.
            if (const std::string problem = ServerUrlProblem(o.GamesServer); !problem.empty()) return fail(problem);
        } else if (arg == "--games-latency") {
            double seconds = 0;
            if (!value(v)) return fail("--games-latency needs seconds");
            auto [end, err] = engine::ReadFloat(v.data(), v.data() + v.size(), seconds);
            // The negated range also refuses a NaN, which would pass a test written as below 0 or
            // above 3600.
            if (err != std::errc{} || end != v.data() + v.size() || !(seconds >= 0 && seconds <= 3600))
                return fail("--games-latency needs seconds from 0 to 3600, not " + v);
            o.GamesLatency = seconds;
        } else if (arg == "--device-language") {
            if (!value(o.DeviceLanguage) || o.DeviceLanguage.empty()) return fail("--device-language needs a name");
            // Checked here so that a misspelt name ends in a message at startup. GameSession hands
            // the name to the device as it is.
            if (!engine::Device::IsSystemLanguageName(o.DeviceLanguage)) return fail("no language named " + o.DeviceLanguage);
        } else if (arg == "--screen") {
            // Sets the size the game lays itself out for, while --window below sets a separate
            // pair, so the two may differ.
            if (!value(v) || !ParseSize(v, o.ScreenWidth, o.ScreenHeight)) return fail("--screen needs WxH");
        } else if (arg == "--window") {
            if (!value(v) || !ParseSize(v, o.WindowWidth, o.WindowHeight)) return fail("--window needs WxH");
        } else if (arg == "--exit-after-frames") {
            int frames = 0;
            if (!value(v)) return fail("--exit-after-frames needs a number of frames");
            auto [end, err] = std::from_chars(v.data(), v.data() + v.size(), frames);
            // Zero is refused, so a given value is always at least 1.
            if (err != std::errc{} || end != v.data() + v.size() || frames < 1 || frames > 1000000)
                return fail("--exit-after-frames needs a number from 1 to 1000000, not " + v);
            o.ExitAfterFrames = frames;
        } else {
            return fail("unknown option " + arg);
        }
    }
    // Tested after the loop because --games-server may come before or after --games net.
    if (o.Games == Options::GamesService::Net && o.GamesServer.empty()) return fail("--games net needs --games-server URL");
    return parsed;
}
