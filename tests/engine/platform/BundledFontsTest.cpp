/*
 * Checks which font file, face index and synthetic styles BundledFonts::Find picks for a family,
 * style and language. The fixture fills a temporary folder with files that only carry the right
 * names. Find is static and gets the folder with each call, so tests change its answers by adding
 * files.
 */
#include "engine/platform/BundledFonts.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace engine::platform;

namespace {
class BundledFontsTest : public ::testing::Test {
protected:
    BundledFontsTest() {
        std::filesystem::create_directories(_folder);
        // Every test starts with the two DejaVu files; CJK collections are added by the tests
        // themselves.
        for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) Add(name);
    }
    ~BundledFontsTest() override { std::filesystem::remove_all(_folder); }

    // The content is no real font, so a lookup has to go by file name. The temporary stream closes
    // at the end of the statement, and the file is complete before the next lookup.
    void Add(const char* name) { std::ofstream(_folder / name) << "font"; }

    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("torsigrid-bundled-fonts-" + std::to_string(getpid()));
};

// One lookup and its answer: the first four fields are what is asked for, the rest what Find must
// return.
struct Wanted {
    const char* Family;
    bool Bold;
    bool Italic;
    const char* Language;
    const char* File;
    int Index;
    const char* Matched;
    bool SyntheticBold;
    bool SyntheticItalic;
};
} // namespace

TEST_F(BundledFontsTest, MapsFamiliesAndStylesToTheCarriedFiles) {
    Add("NotoSansCJK-Regular.ttc");
    // The face index picks the region within a collection: 0 for JP, 1 for KR, 2 for SC, 3 for TC.
    // Names match whatever their case, and the answer carries the proper spelling: "dejavu sans"
    // comes back as "DejaVu Sans".
    const Wanted cases[] = {
        {"DejaVu Sans", false, false, "", "DejaVuSans.ttf", 0, "DejaVu Sans", false, false},
        {"dejavu sans", true, false, "", "DejaVuSans-Bold.ttf", 0, "DejaVu Sans", false, false},
        {"DejaVu Sans", false, true, "", "DejaVuSans.ttf", 0, "DejaVu Sans", false, true},
        {"Noto Sans CJK KR", false, false, "", "NotoSansCJK-Regular.ttc", 1, "Noto Sans CJK KR", false, false},
        // No bold collection carried: the regular one, emboldened.
        {"Noto Sans CJK TC", true, false, "", "NotoSansCJK-Regular.ttc", 3, "Noto Sans CJK TC", true, false},
        // A family not carried: the face for the language, else DejaVu Sans.
        {"Some Sans", false, false, "zh-cn", "NotoSansCJK-Regular.ttc", 2, "Noto Sans CJK SC", false, false},
        {"Some Sans", false, false, "ja", "NotoSansCJK-Regular.ttc", 0, "Noto Sans CJK JP", false, false},
        {"Some Sans", true, false, "de", "DejaVuSans-Bold.ttf", 0, "DejaVu Sans", false, false},
    };
    for (const Wanted& c : cases) {
        const auto file = BundledFonts::Find(_folder, c.Family, c.Bold, c.Italic, c.Language);
        // Stops here on a miss, since the lines below dereference the result.
        ASSERT_TRUE(file) << c.Family;
        EXPECT_EQ(file->Path, (_folder / c.File).string()) << c.Family;
        EXPECT_EQ(file->FaceIndex, c.Index) << c.Family;
        EXPECT_EQ(file->Family, c.Matched) << c.Family;
        EXPECT_EQ(file->SyntheticBold, c.SyntheticBold) << c.Family;
        EXPECT_EQ(file->SyntheticItalic, c.SyntheticItalic) << c.Family;
    }
}

// The CJK package arrives after start: until then nothing stands in for it, and once its files
// are there the next lookup finds them.
TEST_F(BundledFontsTest, FindsTheCjkFacesOnceTheirFilesArrive) {
    EXPECT_FALSE(BundledFonts::Find(_folder, "Noto Sans CJK JP", false, false, "ja"));
    // DejaVu Sans Bold is there, yet it is not offered for Korean, unlike for "de" above.
    EXPECT_FALSE(BundledFonts::Find(_folder, "Some Sans", true, false, "ko"));
    Add("NotoSansCJK-Regular.ttc");
    Add("NotoSansCJK-Bold.ttc");
    // Repeats the lookup that failed, so a remembered miss would show.
    const auto file = BundledFonts::Find(_folder, "Some Sans", true, false, "ko");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Path, (_folder / "NotoSansCJK-Bold.ttc").string());
    EXPECT_EQ(file->FaceIndex, 1);
    // The bold collection is preferred over the regular one, so nothing needs emboldening.
    EXPECT_FALSE(file->SyntheticBold);
}
