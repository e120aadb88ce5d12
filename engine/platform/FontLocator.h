#pragma once

#include <optional>
#include <string>

namespace engine::platform {

// An installed face: a file, and which face of a collection (.ttc) it is.
struct FontFile {
    std::string Path;
    int FaceIndex = 0;
    std::string Family; // as installed, which may differ from the one asked for
    // The family has no such face; it is to be emboldened or slanted when drawn.
    bool SyntheticBold = false;
    bool SyntheticItalic = false;
};

// Finds font files by family name through fontconfig, never by path, so the same names work
// wherever the fonts are installed. The browser build has no fontconfig: there the names map to
// the files the page carries (BundledFonts).
class FontLocator {
public:
    // The closest installed face to the family and style. A language ("ja", "ko", "zh-cn")
    // steers the choice towards fonts that cover it when the family itself is missing. A family
    // that is not installed gives the closest substitute, with a log line; nullopt only when
    // fontconfig finds no font at all.
    static std::optional<FontFile> Find(const std::string& family, bool bold, bool italic, const std::string& language = {});
    // Reads fontconfig's configuration and font list on a thread, so that the first Find, which
    // waits for it, does not spend the milliseconds that takes in the first frame.
    static void StartLoading();
};

} // namespace engine::platform
