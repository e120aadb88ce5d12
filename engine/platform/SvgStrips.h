#pragma once

#include <string_view>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// A large SVG drawn as side-by-side strips on several threads, each strip its own drawing of a
// copy of the SVG whose viewBox shows only that strip, then joined into the one surface a whole
// drawing would give. Strips rather than bands: the rasteriser steps each edge down from where
// it starts, so a band starting mid-edge would land its edges a fraction of a pixel away from
// where the whole drawing has them; across the picture the steps are the same. What differs is
// the last bit of a few anti-aliased edge texels.
class SvgStrips {
public:
    // Draws svg text into an RGBA32 surface of at most width x height, keeping its aspect, as
    // the SVG loader does; null when it cannot. Called from several threads at once.
    using Drawer = SurfaceHandle (*)(std::string_view svg, int width, int height);

    // How many strips a drawing of width x height is worth on this machine; 1 for a small one.
    static int CountFor(int width, int height);

    // The SVG drawn into width x height in count strips, or whole when count is 1 or its
    // opening tag is not one a strip can be cut from (a size in other units, a fitted viewBox).
    static SurfaceHandle Draw(std::string_view svg, int width, int height, int count, Drawer draw);
};

} // namespace engine::platform
