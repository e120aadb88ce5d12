/*
 * Scans the engine's source text on disk with EngineIncludes, then checks the includes found there
 * against two layering rules: no header from a game folder, and SDL headers only under
 * engine/platform/.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string File;
    std::string Header;
};

// Every #include of every source and header under engine/, with the file relative to engine/.
std::vector<Include> EngineIncludes() {
    const fs::path engineDir = fs::path(TORSIGRID_SOURCE_DIR) / "engine";
    // Anchored at the line start, so an include behind // is not counted; group 1 is the path
    // between the quotes or angle brackets.
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(engineDir)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream stream(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(stream, line)) {
            // generic_string gives forward slashes whatever the platform, which the later test for
            // the platform/ prefix relies on.
            if (std::regex_search(line, match, include))
                found.push_back({fs::relative(entry.path(), engineDir).generic_string(), match[1]});
        }
    }
    return found;
}

TEST(IncludeRuleTest, EngineIncludesNoGameHeaderAndOnlyItsPlatformIncludesSdl) {
    const std::vector<Include> includes = EngineIncludes();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(includes.empty());
    const std::vector<std::string> gameFolders = {"app/",     "flow/",   "puzzle/",       "progress/", "screens/",
                                                  "services/", "audio/", "localisation/", "effects/"};
    for (const Include& include : includes) {
        for (const std::string& folder : gameFolders)
            EXPECT_NE(include.Header.rfind(folder, 0), 0u) << include.File << " includes the game header " << include.Header;
        const bool sdl = include.Header.rfind("SDL", 0) == 0;
        const bool platform = include.File.rfind("platform/", 0) == 0;
        EXPECT_TRUE(!sdl || platform) << include.File << " includes " << include.Header << " outside engine/platform/";
    }
}

} // namespace
