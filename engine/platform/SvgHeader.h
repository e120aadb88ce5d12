#pragma once

#include <optional>
#include <string_view>

namespace engine::platform {

// An SVG's size in pixels from its opening tag alone: width and height in plain numbers or px,
// else the viewBox's, rounded up as the rasteriser rounds them. Nothing is drawn.
struct SvgHeader {
    int Width = 0;
    int Height = 0;

    // Nothing for text without an <svg> tag or with a size in other units.
    static std::optional<SvgHeader> Parse(std::string_view text);
};

} // namespace engine::platform
