#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/AlternativeLanguageFontPreset.h"
#include "localisation/LanguageFontPreset.h"

namespace MultiLanguage {

// A text style with a font per language, authored as a resource ("FontPresets/Bold").
struct FontStylePreset {
    std::string FontStyleName;
    LanguageFontPreset Default;
    std::vector<AlternativeLanguageFontPreset> Alternatives;

    // The first alternative for the code, else the default.
    const LanguageFontPreset& For(std::string_view language) const;
    // The same style at another size, for labels of every size to share one asset.
    FontStylePreset WithSize(int size) const;

    // Members left out keep their defaults; text that does not describe a preset gives nullopt
    // and one log line.
    static std::optional<FontStylePreset> Parse(std::string_view text);
    // The resource at path, read once; null (logged once) when it is missing or unreadable.
    static std::shared_ptr<const FontStylePreset> Load(const std::string& path);
    static void ResetCache();
};

} // namespace MultiLanguage
