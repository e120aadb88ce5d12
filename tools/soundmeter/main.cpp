// Prints a table of the sounds in a folder, one line each: length, peak, loudness (the loudest
// 400 ms, and the gated whole for loops) and what a phone's speaker takes away.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SoundFile.h"
#include "tools/soundgen/LoudnessMeter.h"

// Returns 2 for a wrong argument count and 1 when the folder can't be opened. A file that Read
// refuses is only reported, so the result is still 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: torsigrid_soundmeter SOUNDS_FOLDER\n");
        return 2;
    }
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], error)) {
        // The match is case-sensitive, so a name ending in .WAV is passed over.
        if (entry.path().extension() == ".wav") paths.push_back(entry.path());
    }
    // A folder that fails to open yields an empty loop, so without this check it would look like a
    // folder with no sounds.
    if (error) {
        std::fprintf(stderr, "torsigrid_soundmeter: cannot read %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    // Directory order is unspecified; sorting keeps the rows of two runs comparable.
    std::sort(paths.begin(), paths.end());
    std::printf("| clip | seconds | peak dBFS | loudest 400 ms LUFS | integrated LUFS | phone loss LU |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (const auto& path : paths) {
        const auto file = soundmeter::SoundFile::Read(path);
        if (!file) {
            std::fprintf(stderr, "torsigrid_soundmeter: %s is not 16-bit mono PCM\n", path.string().c_str());
            continue;
        }
        // Built anew for each file, since sample rates may differ.
        const soundgen::LoudnessMeter meter(file->SampleRate);
        const std::string name = path.stem().string();
        // Stays empty for clips whose name doesn't end in _loop, which leaves their cell blank.
        char integrated[16] = "";
        if (name.ends_with("_loop")) std::snprintf(integrated, sizeof integrated, "%.1f", meter.Integrated(file->Samples));
        std::printf("| %s | %.2f | %.1f | %.1f | %s | %.1f |\n", name.c_str(), file->Seconds(),
                    soundgen::LoudnessMeter::PeakDb(file->Samples), meter.MomentaryMax(file->Samples), integrated,
                    meter.PhoneLoss(file->Samples));
    }
    return 0;
}
