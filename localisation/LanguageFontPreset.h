#pragma once

#include <string>

#include "engine/ui/FontStyle.h"
#include "localisation/CaseFormat.h"

namespace MultiLanguage {

// How a text is set in one language: font family, style, size, letter case and line spacing.
struct LanguageFontPreset {
    std::string Font = "DejaVu Sans";
    engine::FontStyle FontStyle = engine::FontStyle::Normal;
    int Size = 60;
    MultiLanguage::CaseFormat CaseFormat = MultiLanguage::CaseFormat::Normal;
    // Kept with the preset; the engine's text has no letter spacing.
    float LetterSpacing = 0.0f;
    float LineSpacing = 1.0f;
};

} // namespace MultiLanguage
