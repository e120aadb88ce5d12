#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/FontLocator.h"

namespace engine::platform {

// The fonts the browser build carries in its own file system, where there is no fontconfig:
// DejaVu Sans always, the Noto Sans CJK collection once the page has fetched its package.
class BundledFonts {
public:
    // The face for a family (any letter case) and style in folder. A family not carried gets the
    // CJK face for its language ("ja", "ko", "zh-cn", "zh-tw"), else DejaVu Sans, with a log line.
    // Nothing when that face's file is not there yet; a later call looks again.
    static std::optional<FontFile> Find(const std::filesystem::path& folder, const std::string& family, bool bold,
                                        bool italic, const std::string& language);
};

} // namespace engine::platform
