#pragma once

#include <string>

namespace MultiLanguage {

// One language offered to the player.
struct Language {
    std::string LanguageCode;   // "zh-cn"
    std::string LanguageString; // its name as shown on its button and on the settings screen
};

} // namespace MultiLanguage
