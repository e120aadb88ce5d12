#include "engine/platform/SvgStrips.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/platform/SvgHeader.h"

namespace engine::platform {

namespace {
// Below this many texels a strip costs more in its own parse than it saves.
constexpr int TexelsPerStrip = 128 * 128;
constexpr int NarrowestStrip = 32;
constexpr int MostStrips = 4;
// Each strip is drawn a column wider on each inner side, so the loader's filling of clear
// texels from their neighbours sees the same neighbours as in the whole drawing.
constexpr int Overlap = 1;

struct Strip {
    int KeptFrom = 0, KeptTo = 0;   // columns of the joined surface
    int DrawnFrom = 0, DrawnTo = 0; // columns this strip's drawing covers
    std::string Svg;
};

bool CanCut(const SvgHeader& header) {
    // A viewBox of another aspect is fitted inside the picture, and how depends on the
    // picture's width, which a strip changes.
    return !header.FitsViewBoxItself && header.ViewBox[2] > 0.0f && header.ViewBox[3] > 0.0f &&
           header.ExactWidth / header.ViewBox[2] == header.ExactHeight / header.ViewBox[3];
}

void Join(const Strip& strip, const SDL_Surface& pixels, SDL_Surface& joined) {
    const auto* from = static_cast<const Uint8*>(pixels.pixels) + (strip.KeptFrom - strip.DrawnFrom) * 4;
    auto* to = static_cast<Uint8*>(joined.pixels) + strip.KeptFrom * 4;
    const size_t rowBytes = static_cast<size_t>(strip.KeptTo - strip.KeptFrom) * 4;
    for (int y = 0; y < joined.h; ++y)
        std::memcpy(to + static_cast<ptrdiff_t>(y) * joined.pitch, from + static_cast<ptrdiff_t>(y) * pixels.pitch,
                    rowBytes);
}
} // namespace

int SvgStrips::CountFor(int width, int height) {
    const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const long long texels = static_cast<long long>(width) * height;
    return static_cast<int>(std::clamp<long long>(
        std::min<long long>({texels / TexelsPerStrip, width / NarrowestStrip, threads, MostStrips}), 1, MostStrips));
}

SurfaceHandle SvgStrips::Draw(std::string_view svg, int width, int height, int count, Drawer draw) {
    const auto header = count > 1 ? SvgHeader::Parse(svg) : std::nullopt;
    if (!header || !CanCut(*header)) return draw(svg, width, height);
    // The size the loader gives a whole drawing, worked out as it does.
    const float scale = std::min(static_cast<float>(width) / header->ExactWidth,
                                 static_cast<float>(height) / header->ExactHeight);
    const int joinedWidth = static_cast<int>(std::ceil(header->ExactWidth * scale));
    const int joinedHeight = static_cast<int>(std::ceil(header->ExactHeight * scale));
    count = std::min(count, joinedWidth / NarrowestStrip);
    if (count < 2) return draw(svg, width, height);

    const float viewBoxPerPixel = header->ViewBox[2] / header->ExactWidth;
    std::vector<Strip> strips(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Strip& strip = strips[static_cast<size_t>(i)];
        strip.KeptFrom = joinedWidth * i / count;
        strip.KeptTo = joinedWidth * (i + 1) / count;
        strip.DrawnFrom = std::max(0, strip.KeptFrom - Overlap);
        strip.DrawnTo = std::min(joinedWidth, strip.KeptTo + Overlap);
        const float left = static_cast<float>(strip.DrawnFrom) / scale;
        const float wide = static_cast<float>(strip.DrawnTo - strip.DrawnFrom) / scale;
        auto text = SvgHeader::WithCanvas(svg, wide, header->ExactHeight,
                                          {header->ViewBox[0] + left * viewBoxPerPixel, header->ViewBox[1],
                                           wide * viewBoxPerPixel, header->ViewBox[3]});
        if (!text) return draw(svg, width, height);
        strip.Svg = std::move(*text);
    }
    SurfaceHandle joined{SDL_CreateRGBSurfaceWithFormat(0, joinedWidth, joinedHeight, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!joined) return nullptr;
    // Each strip goes into the joined surface as soon as it is drawn, and is let go: the strips
    // never all stand beside the whole. Strips keep columns of their own, so threads never meet.
    std::atomic<bool> failed{false};
    const auto drawStrip = [&height, &joinedHeight, &joined, &failed, draw](Strip& strip) {
        const SurfaceHandle pixels = draw(strip.Svg, strip.DrawnTo - strip.DrawnFrom, height);
        strip.Svg = {};
        // A strip's own rounding may give it a texel more than it keeps, never fewer.
        if (!pixels || pixels->format->format != SDL_PIXELFORMAT_RGBA32 || pixels->w < strip.DrawnTo - strip.DrawnFrom ||
            pixels->h < joinedHeight) {
            failed = true;
        } else {
            Join(strip, *pixels, *joined);
        }
    };
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < strips.size(); ++i) {
        try {
            helpers.emplace_back(drawStrip, std::ref(strips[i]));
        } catch (const std::system_error&) {
            drawStrip(strips[i]); // no thread to be had: drawn here instead
        }
    }
    drawStrip(strips[0]);
    for (std::thread& helper : helpers) helper.join();
    if (failed) {
        joined.reset();
        return draw(svg, width, height);
    }
    return joined;
}

} // namespace engine::platform
