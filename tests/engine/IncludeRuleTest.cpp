/*
 * Scans the source tree as text and fails when an #include crosses a boundary between the engine,
 * the game folders, the app folder and SDL. IncludesUnder collects pairs of including file and
 * header, and the two tests compare the top folder of each header with the rules. The engine may
 * not look up into the game, while game folders may use each other only as GameFolderIncludes
 * permits. Nothing is preprocessed, so includes inside inactive #if branches count as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string File;   // relative to the source root
    std::string Header; // as written
};

// A folder missing from this list is neither scanned by the second test nor recognised as a game
// folder when a header from it is included.
const std::vector<std::string> GameFolders = {"flow",     "puzzle", "progress",     "screens",
                                              "services", "audio",  "localisation", "effects"};

// The pairs of game folders whose headers one includes from the other today. A new pair is a new
// dependency between two parts of the game: add it here, in the change that needs it, so that the
// review sees it.
const std::map<std::string, std::set<std::string>> GameFolderIncludes = {
    {"audio", {"progress"}},
    {"effects", {"flow"}},
    {"flow", {"localisation", "progress", "puzzle", "services"}},
    {"localisation", {"audio", "flow", "progress"}},
    {"progress", {"audio", "flow", "localisation", "puzzle", "services"}},
    {"puzzle", {"audio", "flow", "localisation", "progress", "screens", "services"}},
    {"screens", {"effects", "flow", "progress", "puzzle", "services"}},
    {"services", {"audio", "effects", "flow", "localisation", "progress", "screens"}},
};

// Every #include of every source and header under the folder.
std::vector<Include> IncludesUnder(const std::string& folder) {
    const fs::path root = TORSIGRID_SOURCE_DIR;
    // The directive has to start its line, apart from blanks, so one behind // is not matched.
    // Group 1 is the path between the quotes or angle brackets.
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream stream(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(stream, line)) {
            // Paths are stored with forward slashes on every platform, since the rules compare
            // them with prefixes such as "engine/platform/".
            if (std::regex_search(line, match, include))
                found.push_back({fs::relative(entry.path(), root).generic_string(), match[1]});
        }
    }
    return found;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// "flow/GameManager.h" gives "flow". Without a slash, find returns npos and the whole text comes
// back, so "vector" stays "vector" and matches no game folder.
std::string TopFolder(const std::string& path) { return path.substr(0, path.find('/')); }

bool IsGameFolder(const std::string& folder) {
    return std::find(GameFolders.begin(), GameFolders.end(), folder) != GameFolders.end();
}

bool IsSdl(const std::string& header) { return StartsWith(header, "SDL"); }

TEST(IncludeRuleTest, EngineIncludesNoGameHeaderAndOnlyItsPlatformIncludesSdl) {
    const std::vector<Include> includes = IncludesUnder("engine");
    // An empty scan would let the loop pass without checking anything, for example after the
    // folder was renamed.
    ASSERT_FALSE(includes.empty());
    for (const Include& include : includes) {
        const std::string folder = TopFolder(include.Header);
        EXPECT_FALSE(IsGameFolder(folder) || folder == "app") << include.File << " includes " << include.Header;
        EXPECT_TRUE(!IsSdl(include.Header) || StartsWith(include.File, "engine/platform/"))
            << include.File << " includes " << include.Header << " outside engine/platform/";
    }
}

TEST(IncludeRuleTest, GameFoldersSeeTheEngineWithoutSdlAndEachOtherOnlyAlongTheTable) {
    for (const std::string& from : GameFolders) {
        const std::vector<Include> includes = IncludesUnder(from);
        ASSERT_FALSE(includes.empty()) << from;
        for (const Include& include : includes) {
            const std::string folder = TopFolder(include.Header);
            EXPECT_FALSE(IsSdl(include.Header)) << include.File << " includes " << include.Header;
            EXPECT_FALSE(StartsWith(include.Header, "engine/platform/"))
                << include.File << " includes the SDL backend " << include.Header;
            EXPECT_NE(folder, "app") << include.File << " includes " << include.Header;
            // Standard and engine headers and the folder's own headers need no entry in the table.
            if (!IsGameFolder(folder) || folder == from) continue;
            const auto allowed = GameFolderIncludes.find(from);
            // A folder without a row in the table may include no other game folder.
            EXPECT_TRUE(allowed != GameFolderIncludes.end() && allowed->second.count(folder) > 0)
                << include.File << " includes " << include.Header << ": " << from << " -> " << folder
                << " is a new dependency; add it to GameFolderIncludes if it is meant";
        }
    }
}

} // namespace
