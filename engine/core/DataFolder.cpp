#include "engine/core/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path path;
    return path;
}

// Relative values are invalid by the XDG rules and are ignored like unset ones.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? std::filesystem::path(user->pw_dir)
                                                      : std::filesystem::path();
}

} // namespace

std::filesystem::path DataFolder::Path() {
    if (!Override().empty()) return Override();
    std::filesystem::path base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = HomeFolder() / ".local" / "share";
    return base / "torsigrid";
}

void DataFolder::SetPath(std::filesystem::path path) {
    Override() = std::move(path);
}

bool DataFolder::Ensure() {
    const std::filesystem::path folder = Path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Log::Write("Data folder " + folder.string() + " could not be created: " + error.message());
        return false;
    }
    return true;
}

std::filesystem::path DataFolder::File(std::string_view name) {
    return Path() / name;
}

} // namespace engine
