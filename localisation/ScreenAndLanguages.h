#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace MultiLanguage {

// Authored screen sizes per platform and language codes, for preparing store pages; the game
// itself does not read it. Resource "ScreenAndLanguages".
class ScreenAndLanguages {
public:
    struct PlatformDimension {
        std::string PlatformName;
        std::vector<engine::Vector2> Dimensions;
    };

    const std::vector<PlatformDimension>& Dimensions() const { return _dimensions; }
    // (The getter cannot share the list type's name.)
    const std::vector<std::string>& GetLanguages() const { return _languages; }

    // Text that does not describe the asset gives nullopt and one log line.
    static std::optional<ScreenAndLanguages> Parse(std::string_view text);

private:
    std::vector<PlatformDimension> _dimensions;
    std::vector<std::string> _languages;
};

} // namespace MultiLanguage
