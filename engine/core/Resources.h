#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Authored data loaded by relative path ("Languages/en") from the assets folder and any further
// roots. A path never leaves its root: refused paths are logged and yield nothing. Nothing is
// cached here.
class Resources {
public:
    // Searched in order; the assets folder first. Until set, the roots are { DefaultRoot() }.
    static void SetRoots(std::vector<std::filesystem::path> roots);
    static std::vector<std::filesystem::path> Roots();
    // Back to the default roots.
    static void Reset();

    // $TORSIGRID_ASSETS when set, else share/torsigrid beside the executable's folder (installed),
    // else the folder "assets" beside the executable (a build folder).
    static std::filesystem::path DefaultRoot();

    // The file for path in the first root that has it. A path without an extension gets
    // extension (".png"); a path with one is taken as is.
    static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                         std::string_view extension);

    // The text of path; without an extension ".json" is tried, then ".txt".
    static std::optional<std::string> LoadText(std::string_view path);
};

} // namespace engine
