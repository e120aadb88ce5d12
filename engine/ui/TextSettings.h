#pragma once

#include <string>

#include "engine/ui/Alignment.h"
#include "engine/ui/FontStyle.h"

namespace engine {

// Whether lines longer than the rect wrap onto the next line or run past its sides.
enum class HorizontalWrapMode { Wrap, Overflow };
// Whether lines below the rect are left out or drawn past its bottom.
enum class VerticalWrapMode { Truncate, Overflow };

// How a text is set, apart from the text and its rect.
struct TextSettings {
    std::string Font = "DejaVu Sans";
    FontStyle Style = FontStyle::Normal;
    // In canvas units: the reference canvas is 1080 x 1920.
    int FontSize = 40;
    // Multiplies the distance between baselines.
    float LineSpacing = 1.0f;
    Alignment Anchor = Alignment::MiddleCenter;
    HorizontalWrapMode HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode VerticalOverflow = VerticalWrapMode::Truncate;
    bool RichText = true;
};

} // namespace engine
