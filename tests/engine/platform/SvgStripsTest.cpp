#include "engine/platform/SvgStrips.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/platform/SpriteFile.h"

using namespace engine;
using platform::SpriteFile;
using platform::SurfaceHandle;
using platform::SvgStrips;

namespace {

// A size of its own against a smaller viewBox, paint set on the root, curves, a gradient and a
// long slanted edge that crosses every strip.
constexpr const char* Fixture =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48" viewBox="-4 2 32 24" fill="#3080F0">)svg"
    R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#FF0000"/>)svg"
    R"svg(<stop offset="1" stop-color="#00FF00" stop-opacity="0.3"/></linearGradient></defs>)svg"
    R"svg(<circle cx="8" cy="12" r="9" fill="url(#g)"/><path d="M-3 25 L27 3 L27 8 Z"/>)svg"
    R"svg(<rect x="2" y="16" width="20" height="6" rx="3" fill-opacity="0.5"/></svg>)svg";

// A file that can't be opened gives an empty string, which the first assertion on each case turns
// into a failure.
std::string GameSprite(const std::string& name) {
    std::ifstream in(Resources::DefaultRoot() / "Sprites" / (name + ".svg"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Difference {
    // Texels that differ in at least one byte, even if colour under zero alpha is the whole
    // difference.
    int Texels = 0;
    int Alpha = 0;
    int Colour = 0; // premultiplied: what blending shows
};

// Reads four bytes a texel with alpha last, and goes by the size of a, so b has to be at least as
// large; the callers assert equal sizes first.
Difference Compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference difference;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w * 4; x += 4) {
            if (std::equal(rowA + x, rowA + x + 4, rowB + x)) continue;
            ++difference.Texels;
            difference.Alpha = std::max(difference.Alpha, std::abs(rowA[x + 3] - rowB[x + 3]));
            // Scaled by alpha before comparing: 200 at alpha 128 counts as 200 * 128 / 255 = 100,
            // and at alpha 0 any colour counts as 0.
            for (int c = 0; c < 3; ++c)
                difference.Colour = std::max(difference.Colour, std::abs(rowA[x + c] * rowA[x + 3] / 255 -
                                                                         rowB[x + c] * rowB[x + 3] / 255));
        }
    }
    return difference;
}

} // namespace

TEST(SvgStripsTest, StripsJoinIntoTheWholeDrawingUpToTheLastLevelOfAnEdge) {
    // The fixture is 4 to 3. In 300 x 200 its height limits the scale (200 / 48 is less than 300 /
    // 64), in 200 x 300 its width does.
    const struct {
        std::string Name;
        std::string Svg;
        int Width, Height, Strips;
        int Levels; // the most any channel may differ by
    } cases[] = {
        {"background", GameSprite("background"), 540, 960, 4, 1},
        {"background, the longest raster", GameSprite("background"), 1152, 2048, 4, 1},
        {"logo", GameSprite("logo"), 256, 256, 4, 1},
        {"fixture, height decides the scale", Fixture, 300, 200, 7, 1},
        // An edge that ends a hair short of a texel boundary loses a level in each of the
        // rasteriser's five rows a texel.
        {"background, an odd scale", GameSprite("background"), 1081, 1923, 3, 5},
        {"logo, an odd scale", GameSprite("logo"), 511, 511, 4, 5},
        {"fixture, width decides the scale", Fixture, 200, 300, 5, 5},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.Svg.empty()) << c.Name;
        const SurfaceHandle whole = SpriteFile::DrawSvgText(c.Svg, c.Width, c.Height);
        const SurfaceHandle strips = SvgStrips::Draw(c.Svg, c.Width, c.Height, c.Strips, &SpriteFile::DrawSvgText);
        ASSERT_TRUE(whole && strips) << c.Name;
        // Compared with the whole's size, not the case's, as a drawing that keeps its proportions
        // can be smaller than the box asked for.
        ASSERT_EQ(strips->w, whole->w) << c.Name;
        ASSERT_EQ(strips->h, whole->h) << c.Name;
        const Difference difference = Compare(*whole, *strips);
        // The strips' coordinates differ from the whole's in the last bit of a float, which
        // tips an anti-aliased edge texel now and then.
        EXPECT_LE(difference.Alpha, c.Levels) << c.Name;
        EXPECT_LE(difference.Colour, c.Levels) << c.Name;
        // One texel in a thousand, rounded down, so 65 for a 256 x 256 raster.
        EXPECT_LE(difference.Texels, whole->w * whole->h / 1000) << c.Name;
    }
}

// The first SVG's 2 to 1 size does not match its square viewBox, and the second sets
// preserveAspectRatio. Not one texel may differ here, unlike in the test above.
TEST(SvgStripsTest, AnSvgNoStripCanBeCutFromIsDrawnWhole) {
    const std::string fitted = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 10 10">)"
                               R"(<circle cx="5" cy="5" r="5" fill="#FF0000"/></svg>)";
    const std::string aligned = R"(<svg width="200" height="200" viewBox="0 0 10 10" preserveAspectRatio="none">)"
                                R"(<circle cx="5" cy="5" r="5" fill="#FF0000"/></svg>)";
    for (const std::string& svg : {fitted, aligned}) {
        const SurfaceHandle whole = SpriteFile::DrawSvgText(svg, 200, 100);
        const SurfaceHandle strips = SvgStrips::Draw(svg, 200, 100, 4, &SpriteFile::DrawSvgText);
        ASSERT_TRUE(whole && strips) << svg;
        ASSERT_EQ(strips->w, whole->w);
        ASSERT_EQ(strips->h, whole->h);
        EXPECT_EQ(Compare(*whole, *strips).Texels, 0) << svg;
    }
}

// A strip the loader cannot draw leaves nothing half joined: the picture is drawn whole instead.
TEST(SvgStripsTest, AStripThatFailsToDrawGivesTheWholeDrawing) {
    const auto failsNarrow = [](std::string_view svg, int width, int height) -> SurfaceHandle {
        return width < 100 ? nullptr : SpriteFile::DrawSvgText(svg, width, height);
    };
    const SurfaceHandle whole = SpriteFile::DrawSvgText(Fixture, 256, 192);
    const SurfaceHandle drawn = SvgStrips::Draw(Fixture, 256, 192, 4, failsNarrow);
    ASSERT_TRUE(whole && drawn);
    ASSERT_EQ(drawn->w, whole->w);
    ASSERT_EQ(drawn->h, whole->h);
    EXPECT_EQ(Compare(*whole, *drawn).Texels, 0);
}
