// Measures the game's SVG sprites as the game would on a first start and writes the index it
// reads instead: spritelayouts ASSETS_DIR OUT_FILE.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFileWriter.h"
#include "engine/core/Resources.h"
#include "engine/platform/SpriteDiskCache.h"
#include "engine/platform/SpriteFile.h"
#include "engine/platform/SpriteLayoutIndex.h"

using namespace engine;
using namespace engine::platform;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: spritelayouts ASSETS_DIR OUT_FILE\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    // Open below is given a bare name and no folder, so the root has to be set first.
    Resources::SetRoots({assets});
    std::vector<std::string> names;
    std::error_code error;
    // Keeps the stem alone: hero.svg is listed as hero.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Sprites", error))
        if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
    if (error) {
        std::fprintf(stderr, "spritelayouts: %s: %s\n", (assets / "Sprites").c_str(), error.message().c_str());
        return 1;
    }
    // Directory order is unspecified, so sorting keeps the order of the entries the same from run
    // to run.
    std::sort(names.begin(), names.end());
    // With an empty cache path and an empty index, Open has no earlier measurements handed to it
    // to reuse.
    SpriteDiskCache noCache{std::filesystem::path()};
    const SpriteLayoutIndex none;
    std::vector<SpriteLayoutIndex::Entry> entries;
    for (const std::string& name : names) {
        const auto sprite = SpriteFile::Open(name, noCache, none);
        if (!sprite) {
            std::fprintf(stderr, "spritelayouts: %s.svg cannot be measured\n", name.c_str());
            // One bad sprite ends the run before anything is written, so an existing OUT_FILE
            // stays as it was and no index lacks a sprite unnoticed.
            return 1;
        }
        entries.push_back(sprite->IndexEntry());
    }
    // A result that holds a value is the error message; an empty one means success. A folder
    // without sprites still gets here and writes an index of no entries.
    if (const auto failure = AtomicFileWriter::Write(argv[2], SpriteLayoutIndex::Write(entries), AtomicFileWriter::Durability::Unsynced)) {
        std::fprintf(stderr, "spritelayouts: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
