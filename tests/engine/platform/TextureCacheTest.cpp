#include "engine/platform/TextureCache.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/SdlHandles.h"
#include "engine/ui/Sprites.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() {
        Sprites::Clear();
        std::filesystem::create_directories(_folder / "Sprites");
        Resources::SetRoots({_folder});
    }
    ~TextureCacheTest() override {
        Resources::SetRoots(_savedRoots);
        Sprites::Clear();
        std::filesystem::remove_all(_folder);
    }

    // A white 10 x 8 PNG, transparent in its top-left pixel unless opaque.
    void WritePng(const std::string& name, bool opaque) {
        platform::SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, 10, 8, 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
        if (!opaque) static_cast<Uint32*>(surface->pixels)[0] = 0;
        ASSERT_EQ(IMG_SavePNG(surface.get(), (_folder / "Sprites" / (name + ".png")).c_str()), 0);
    }

    // The texture's size in texels.
    static Vector2 TextureSize(SDL_Texture* texture) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    const std::vector<std::filesystem::path> _savedRoots = Resources::Roots();
    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("torsigrid-textures-" + std::to_string(getpid()));
};

} // namespace

TEST_F(TextureCacheTest, SpritesShortOfTheirEdgeGetAClearMarginAndSmallSvgsFinerTexels) {
    WritePng("cut", false);
    WritePng("full", true);
    std::ofstream(_folder / "Sprites" / "disc.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
        << R"(<ellipse cx="10" cy="5" rx="9" ry="4" fill="#FFFFFF"/></svg>)";
    const auto target = platform::OffscreenTarget::Create(16, 16);
    platform::TextureCache cache(target->Renderer());
    const struct {
        const char* Name;
        Vector2 Size;    // what the UI's geometry is given
        Vector2 Texels;
        bool Opaque;
    } cases[] = {
        {"cut", {14, 12}, {14, 12}, false},
        // Drawn to the edge (a full-screen picture): kept as it is, to meet its neighbours.
        {"full", {10, 8}, {10, 8}, true},
        {"disc", {24, 14}, {48, 28}, false},
    };
    for (const auto& c : cases) {
        SDL_Texture* texture = cache.Find(c.Name);
        ASSERT_NE(texture, nullptr) << c.Name;
        EXPECT_EQ(Sprites::Size(c.Name), c.Size) << c.Name;
        EXPECT_EQ(TextureSize(texture), c.Texels) << c.Name;
        const auto sprite = cache.FindSprite(std::string("sprite/") + c.Name, 0, 0);
        EXPECT_EQ(sprite.Texture, texture) << c.Name;
        EXPECT_EQ((Vector2{static_cast<float>(sprite.Width), static_cast<float>(sprite.Height)}), c.Texels) << c.Name;
        EXPECT_EQ(sprite.Opaque, c.Opaque) << c.Name;
    }
}
