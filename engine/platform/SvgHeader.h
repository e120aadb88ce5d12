#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// An SVG's size in pixels from its opening tag alone: width and height in plain numbers or px,
// else the viewBox's, rounded up as the rasteriser rounds them. Nothing is drawn.
struct SvgHeader {
    int Width = 0;
    int Height = 0;
    // The size before rounding, and the viewBox as x, y, width, height (0 0 and the size when
    // the tag has none).
    float ExactWidth = 0.0f;
    float ExactHeight = 0.0f;
    std::array<float, 4> ViewBox{};
    // The tag says how the viewBox is fitted, rather than leaving the default.
    bool FitsViewBoxItself = false;

    // Nothing for text without an <svg> tag or with a size in other units.
    static std::optional<SvgHeader> Parse(std::string_view text);

    // The text with the opening tag's size and viewBox replaced by these, the tag's other
    // attributes and everything after it kept. Nothing for text without an <svg> tag.
    static std::optional<std::string> WithCanvas(std::string_view text, float width, float height,
                                                 const std::array<float, 4>& viewBox);
};

} // namespace engine::platform
