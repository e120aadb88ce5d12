/*
 * Checks how Resources turns a relative path into a file below one of its roots. The fixture
 * builds a small tree on disk with links that stay inside a root and links that leave it, then
 * points the static root list at it. LoadText must return the text or nullopt, and the log tells
 * the two failures apart: a missing file is silent, a refused path writes one line.
 */
#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Two roots under a temp folder; the assets root is reached through a symlink, as in a build
// folder, and a secret file sits outside both.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() / ("torsigrid-resources-" + std::to_string(getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder / "real-assets" / "Languages");
        fs::create_directories(_folder / "real-assets" / "Notes");
        fs::create_directories(_folder / "generated" / "Sounds");
        fs::create_symlink(_folder / "real-assets", _folder / "assets");
        Put("real-assets/Languages/en.json", "{\"hello\":\"Hello\"}");
        Put("real-assets/Languages/en.txt", "shadowed by the json");
        Put("real-assets/Notes/readme.txt", "plain notes");
        Put("real-assets/Notes/v1.2", "dotted name");
        Put("real-assets/Notes/empty.json", "");
        Put("generated/Sounds/click.json", "{\"generated\":true}");
        Put("secret.json", "outside");
        fs::create_symlink(_folder / "secret.json", _folder / "real-assets" / "leak.json");
        fs::create_symlink(_folder, _folder / "real-assets" / "up");
        // A relative link target is resolved from the link's own folder, so this one stays inside
        // the root and must load.
        fs::create_symlink("Languages/en.json", _folder / "real-assets" / "english.json");

        // The roots are static state shared with other tests, so they are saved before being
        // replaced and put back in TearDown.
        _savedRoots = Resources::Roots();
        Resources::SetRoots({_folder / "assets", _folder / "generated/"});
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    void TearDown() override {
        Resources::SetRoots(_savedRoots);
        Log::SetEchoToStderr(true);
        fs::remove_all(_folder);
    }
    void Put(const fs::path& relative, const std::string& text) {
        // The stream does not create folders, so the parent of each file must exist before this
        // call.
        std::ofstream(_folder / relative, std::ios::binary) << text;
    }

    fs::path _folder;
    std::vector<fs::path> _savedRoots;
};

TEST_F(ResourcesTest, LoadsByPathTryingJsonThenTxtAcrossRoots) {
    // An empty file gives an empty string, not nullopt. A dot in the name, as in v1.2, does not
    // stop an exact match, while readme.json does not fall back to readme.txt.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Languages/en", "{\"hello\":\"Hello\"}"},
        {"Languages/en.txt", "shadowed by the json"},
        {"Notes/readme", "plain notes"},
        {"Notes/v1.2", "dotted name"},
        {"Notes/empty", ""},
        {"./Notes/readme", "plain notes"},
        {"english", "{\"hello\":\"Hello\"}"},
        {"Sounds/click", "{\"generated\":true}"},
        {"Languages/fr", std::nullopt},
        {"Notes/readme.json", std::nullopt},
        {"Languages", std::nullopt},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadText(path), expected);
    }
    EXPECT_TRUE(Log::TakeNew().empty());
}

TEST_F(ResourcesTest, FindFileAddsTheExtensionOnlyWhenThePathHasNone) {
    // The result is a canonical path with links resolved, so the expected side needs fs::canonical
    // too: the assets root is itself a link.
    EXPECT_EQ(Resources::FindFile("Languages/en", ".txt"),
              fs::canonical(_folder / "real-assets/Languages/en.txt"));
    EXPECT_EQ(Resources::FindFile("Languages/en.json", ".txt"),
              fs::canonical(_folder / "real-assets/Languages/en.json"));
    EXPECT_EQ(Resources::FindFile("Languages/en", ".png"), std::nullopt);
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefusedAndLogged) {
    // Appending '\0' as a char keeps the zero byte inside the string. "leak" and "up/secret" look
    // harmless as text and are refused only because their links lead outside the root.
    const std::string refused[] = {
        "../x", "/etc/passwd", "a/../../x", "a\\b", "", std::string("Languages/en") + '\0' + ".txt",
        "leak", "up/secret", "Languages/..",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadText(path), std::nullopt);
        // Taking the lines empties the log, so the next path starts its count from zero.
        const std::vector<std::string> lines = Log::TakeNew();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].starts_with("Resource path refused: "));
    }
}

} // namespace
} // namespace engine
