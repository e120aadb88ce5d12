/*
 * Resolves the data folder afresh on each call, so a changed override applies to the next Path,
 * File or Ensure.
 */
#include "engine/core/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/core/XdgFolder.h"

#include <system_error>

namespace engine {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

} // namespace

std::filesystem::path DataFolder::Path() {
    if (!Override().empty()) return Override();
    return XdgFolder::Base("XDG_DATA_HOME", std::filesystem::path(".local") / "share") / "torsigrid";
}

void DataFolder::SetPath(std::filesystem::path path) {
    Override() = std::move(path);
}

bool DataFolder::Ensure() {
    const std::filesystem::path folder = Path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code decides, since create_directories also returns false when the folder already
    // exists.
    if (error) {
        Log::Write("Data folder " + folder.string() + " could not be created: " + error.message());
        return false;
    }
    return true;
}

std::filesystem::path DataFolder::File(std::string_view name) {
    // An absolute name would replace the folder, as path's operator/ does.
    return Path() / name;
}

} // namespace engine
