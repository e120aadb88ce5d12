#pragma once

#include <string>

#include "localisation/LanguageFontPreset.h"

namespace MultiLanguage {

// A preset that replaces the default for one language code ("ja"). The default name matches no
// code until the authored data sets one.
struct AlternativeLanguageFontPreset : LanguageFontPreset {
    std::string Language = "Russian";
};

} // namespace MultiLanguage
