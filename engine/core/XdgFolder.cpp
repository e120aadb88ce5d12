/*
 * Resolves a base folder from an environment variable, falling back to a given subfolder of the
 * user's home.
 */
#include "engine/core/XdgFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// Relative values are invalid by the XDG rules and are ignored like unset ones.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return {};
    std::filesystem::path path(value);
    // An empty value makes a path that is not absolute, so it counts as unset too.
    return path.is_absolute() ? path : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty()) return home;
    // The user database stands in when HOME gives no absolute path; its record is library-owned,
    // so the folder is copied into a path.
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_dir != nullptr ? std::filesystem::path(user->pw_dir)
                                                      : std::filesystem::path();
}

} // namespace

std::filesystem::path XdgFolder::Base(const char* variable, const std::filesystem::path& underHome) {
    std::filesystem::path base = AbsoluteFromEnvironment(variable);
    if (!base.empty()) return base;
    return HomeFolder() / underHome;
}

} // namespace engine
