/*
 * Maps a requested family, weight and slant to a row of a fixed table of font files. The face is
 * chosen by family name first and language second, and only then is the folder checked, so a
 * chosen face whose files are absent yields nothing rather than another family. A style with no
 * file of its own is flagged for synthesis instead.
 */
#include "engine/platform/BundledFonts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::platform {

namespace {

struct Face {
    std::string_view Family;
    std::string_view Regular;
    std::string_view Bold;
    int Index; // in the collection
    std::string_view Language; // the CJK face a family not carried falls back to for this language
};

constexpr std::string_view CjkRegular = "NotoSansCJK-Regular.ttc";
constexpr std::string_view CjkBold = "NotoSansCJK-Bold.ttc";

// The first row is also the default when neither family nor language matches. The CJK rows share
// two collection files and differ only by index.
constexpr Face Faces[] = {
    {"DejaVu Sans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf", 0, ""},
    {"Noto Sans CJK JP", CjkRegular, CjkBold, 0, "ja"},
    {"Noto Sans CJK KR", CjkRegular, CjkBold, 1, "ko"},
    {"Noto Sans CJK SC", CjkRegular, CjkBold, 2, "zh-cn"},
    {"Noto Sans CJK TC", CjkRegular, CjkBold, 3, "zh-tw"},
    {"Noto Sans CJK HK", CjkRegular, CjkBold, 4, "zh-hk"},
};

// The four-iterator std::equal compares lengths too, so a prefix does not match. The unsigned char
// parameters keep bytes above 127 in the range std::tolower accepts.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

const Face& FaceFor(const std::string& family, const std::string& language) {
    for (const Face& face : Faces)
        if (SameName(face.Family, family)) return face;
    const Face* chosen = &Faces[0];
    // The language tag has to match whole, letter case aside: "zh-TW" picks the TC face, while a
    // plain "zh" leaves the default.
    for (const Face& face : Faces)
        if (!face.Language.empty() && SameName(face.Language, language)) chosen = &face;
    Log::Write("Font " + family + " is not carried; using " + std::string(chosen->Family));
    return *chosen;
}

} // namespace

std::optional<FontFile> BundledFonts::Find(const std::filesystem::path& folder, const std::string& family, bool bold,
                                           bool italic, const std::string& language) {
    const Face& face = FaceFor(family, language);
    FontFile file;
    file.Family = std::string(face.Family);
    file.FaceIndex = face.Index;
    file.SyntheticItalic = italic; // no slanted faces are carried
    // With an error code, exists reports a failed lookup as false instead of throwing, so an
    // unreadable folder is treated like a missing file.
    std::error_code error;
    if (bold && std::filesystem::exists(folder / face.Bold, error)) {
        file.Path = (folder / face.Bold).string();
    } else if (std::filesystem::exists(folder / face.Regular, error)) {
        file.Path = (folder / face.Regular).string();
        // With bold asked for, this branch is reached only when the bold file is missing; the
        // regular one then stands in, to be thickened.
        file.SyntheticBold = bold;
    } else {
        Log::Write("Font " + file.Family + " is not here yet: " + (folder / face.Regular).string());
        return std::nullopt;
    }
    return file;
}

} // namespace engine::platform
