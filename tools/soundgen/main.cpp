// Synthesises the game's sound effects and music loop into the folder given on the command line.
// Everything is computed from fixed recipes (no clock, no random seed), so every build writes
// the same files.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "Effects.h"
#include "MusicLoop.h"

using namespace soundgen;

namespace {

struct Output {
    std::string Name;
    Clip Sound;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: torsigrid_soundgen OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "torsigrid_soundgen: cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }

    const std::vector<Output> outputs = {
        {"right_1", RightChime(79, 84)},
        {"right_2", RightChime(81, 86)},
        {"right_3", RightChime(84, 88)},
        {"right_4", RightChime(86, 91)},
        {"wrong", Wrong()},
        {"game_over", GameOver()},
        {"button", Click(1100.0, 600.0, 3800.0, 3u)},
        {"back_button", Click(780.0, 420.0, 2600.0, 5u)},
        {"wheel_loop", WheelTick()},
        {"money", Money()},
        {"rank_up", RankUp()},
        {"music_loop", MusicLoop()},
        {"level_clear", LevelClear()},
        {"countdown_tick", CountdownTick()},
        {"times_up", TimesUp()},
        {"new_best", NewBest()},
    };
    for (const Output& output : outputs) {
        const auto path = folder / (output.Name + ".wav");
        if (!output.Sound.Save(path)) {
            std::cerr << "torsigrid_soundgen: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
