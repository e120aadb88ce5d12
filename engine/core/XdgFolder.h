#pragma once

#include <filesystem>

namespace engine {

// The user's base folders by the XDG rules: the absolute path in an environment variable, else a
// folder under the home folder.
class XdgFolder {
public:
    // $variable when it holds an absolute path, else home / underHome (relative
    // when there is no home folder).
    static std::filesystem::path Base(const char* variable, const std::filesystem::path& underHome);
};

} // namespace engine
