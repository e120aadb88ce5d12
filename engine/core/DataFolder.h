#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The user's persistent data folder: $XDG_DATA_HOME/torsigrid, else ~/.local/share/torsigrid.
class DataFolder {
public:
    static std::filesystem::path Path();
    // Overrides the folder (the --data-dir option); an empty path goes back to the default.
    static void SetPath(std::filesystem::path path);

    // Creates the folder if missing; logs and returns false when that fails.
    static bool Ensure();

    static std::filesystem::path File(std::string_view name);
};

} // namespace engine
