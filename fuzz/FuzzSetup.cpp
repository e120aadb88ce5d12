/*
 * Prepares a fuzz process: quiet log, asset root and a scratch folder created on the first call.
 */
#include "fuzz/FuzzSetup.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

std::filesystem::path FuzzSetup::Prepare(const char* targetName) {
    engine::Log::SetEchoToStderr(false);
    engine::Resources::SetRoots({std::filesystem::path(TORSIGRID_SOURCE_DIR) / "assets"});
    // A static, so the folder is made once; a later call with another name still returns the first
    // one.
    static const std::filesystem::path scratch = [targetName] {
        // A file rewritten for every input costs a disk flush on ext4; memory-backed when possible.
        std::error_code error;
        // The error_code overload reports a missing directory as false instead of throwing.
        const auto base = std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                          : std::filesystem::temp_directory_path();
        auto folder = base /
                      ("torsigrid-fuzz-" + std::string(targetName) + "-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::atexit([] { std::filesystem::remove_all(scratch); });
        return folder;
    }();
    return scratch;
}
