#include "engine/platform/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/OffscreenTarget.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlHandles.h"
#include "engine/platform/SpriteLayoutIndex.h"
#include "engine/ui/Sprites.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;

namespace {

// The ellipse stops one unit short of each side, so the edge is clear and the sprite gets a
// margin: 20 x 10 becomes 24 x 14, the size the tests below scale from.
constexpr const char* Disc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
                             R"(<ellipse cx="10" cy="5" rx="9" ry="4" fill="#FFFFFF"/></svg>)";

class TextureCacheTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so _savedRoots already holds the old
    // roots when SetRoots replaces them.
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
    void WriteSvg(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when a cache reads it.
        std::ofstream(_folder / "Sprites" / (name + ".svg")) << text;
    }

    // A cache as a fresh start of the game makes it, on the test's own cache folder; for a target
    // of the given layout, or with SDL choosing the textures' layout.
    std::unique_ptr<platform::TextureCache> Start(Uint32 targetFormat = SDL_PIXELFORMAT_UNKNOWN) {
        Sprites::Clear();
        return std::make_unique<platform::TextureCache>(_target->Renderer(), platform::SpriteDiskCache(CacheFolder()),
                                                        targetFormat);
    }
    std::filesystem::path CacheFolder() const { return _folder / "cache"; }
    std::vector<std::filesystem::path> CacheFiles(std::string_view ending) const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(CacheFolder()))
            if (entry.path().string().ends_with(ending)) files.push_back(entry.path());
        return files;
    }

    // The texture's size in texels.
    static Vector2 TextureSize(SDL_Texture* texture) {
        int width = 0, height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    // The texture copied 1:1 onto the target, as the target's pixels.
    std::vector<Uint8> Drawn(SDL_Texture* texture) {
        // Black behind the texture makes differences in alpha show up as colour. What lies beyond
        // the 128 x 128 target is not compared.
        SDL_SetRenderDrawColor(_target->Renderer(), 0, 0, 0, 255);
        SDL_RenderClear(_target->Renderer());
        const Vector2 size = TextureSize(texture);
        const SDL_Rect at{0, 0, static_cast<int>(size.X), static_cast<int>(size.Y)};
        SDL_RenderCopy(_target->Renderer(), texture, nullptr, &at);
        const auto pixels = platform::ReadRendererPixels(_target->Renderer());
        const auto* bytes = static_cast<const Uint8*>(pixels->pixels);
        return {bytes, bytes + pixels->pitch * pixels->h};
    }

    const std::vector<std::filesystem::path> _savedRoots = Resources::Roots();
    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("torsigrid-textures-" + std::to_string(getpid()));
    // Caches are locals of the tests and so are destroyed before this target, whose renderer their
    // textures belong to.
    const std::unique_ptr<platform::OffscreenTarget> _target = platform::OffscreenTarget::Create(128, 128);
};

} // namespace

TEST_F(TextureCacheTest, SpritesShortOfTheirEdgeGetAClearMarginAndSmallSvgsFinerTexels) {
    WritePng("cut", false);
    WritePng("full", true);
    WriteSvg("disc", Disc);
    const auto cache = Start();
    // The margin adds 4 to each dimension, so 10 x 8 becomes 14 x 12. The small disc also gets two
    // texels a unit, 48 x 28 for 24 x 14.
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
        SDL_Texture* texture = cache->Find(c.Name);
        ASSERT_NE(texture, nullptr) << c.Name;
        EXPECT_EQ(Sprites::Size(c.Name), c.Size) << c.Name;
        EXPECT_EQ(TextureSize(texture), c.Texels) << c.Name;
        const auto sprite = cache->FindSprite(std::string("sprite/") + c.Name, 0, 0);
        EXPECT_EQ(sprite.Texture, texture) << c.Name;
        EXPECT_EQ((Vector2{static_cast<float>(sprite.Width), static_cast<float>(sprite.Height)}), c.Texels) << c.Name;
        EXPECT_EQ(sprite.Opaque, c.Opaque) << c.Name;
    }
}

TEST_F(TextureCacheTest, EveryGameSpriteGetsTheSizeADrawingInFullWouldGiveWithoutOne) {
    Resources::SetRoots(_savedRoots);
    const std::filesystem::path folder = Resources::DefaultRoot() / "Sprites";
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
    ASSERT_FALSE(names.empty());
    auto cache = Start();
    cache->ProvideSpriteSizes();
    for (const std::string& name : names) {
        platform::SurfaceHandle full{IMG_Load((folder / (name + ".svg")).c_str())};
        ASSERT_TRUE(full) << name;
        platform::SurfaceHandle rgba{SDL_ConvertSurfaceFormat(full.get(), SDL_PIXELFORMAT_RGBA32, 0)};
        bool edgeOpaque = true;
        const auto alpha = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]; };
        for (int x = 0; x < rgba->w; ++x) edgeOpaque &= alpha(x, 0) == 255 && alpha(x, rgba->h - 1) == 255;
        for (int y = 0; y < rgba->h; ++y) edgeOpaque &= alpha(0, y) == 255 && alpha(rgba->w - 1, y) == 255;
        const float margin = edgeOpaque ? 0.0f : 4.0f;
        EXPECT_EQ(Sprites::Size(name), (Vector2{rgba->w + margin, rgba->h + margin})) << name;
    }
    EXPECT_EQ(cache->SvgDrawings(), 0) << "measured when the game was built, not on its first start";
    cache->NextFrame();
    cache->NextFrame();
    EXPECT_FALSE(std::filesystem::exists(CacheFolder())) << "no layout stored";
    Sprites::Clear();
    EXPECT_TRUE(Sprites::Size(names.front())) << "given again once forgotten";
}

TEST_F(TextureCacheTest, TheShippedLayoutIndexSizesTheSpritesItKnowsAndTheRestAreMeasured) {
    const std::string changed = std::string(Disc).replace(std::string_view(Disc).find("#FFFFFF"), 7, "#FF0000");
    WriteSvg("disc", Disc);
    WriteSvg("changed", changed);
    const std::filesystem::path index = _folder / "Sprites" / "layouts.index";
    const struct {
        const char* Name;
        std::string Index;
        Vector2 DiscSize;
        int Drawings;
        int Ignored; // log lines
    } cases[] = {
        // A size no measuring gives, so that it can only have come from the index.
        {"the index", platform::SpriteLayoutIndex::Write({{platform::SpriteDiskCache::Hash(Disc), {30, 12, 1}}}), {32, 14}, 1, 0},
        {"no index", "", {24, 14}, 2, 0},
        {"a damaged index", "TGI1\n0123 30 12\n", {24, 14}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(CacheFolder());
        std::filesystem::remove(index);
        if (!c.Index.empty()) std::ofstream(index, std::ios::binary) << c.Index;
        Log::Clear();
        const auto cache = Start();
        cache->ProvideSpriteSizes();
        EXPECT_EQ(Sprites::Size("disc"), c.DiscSize);
        EXPECT_EQ(Sprites::Size("changed"), (Vector2{24, 14})) << "a file the index does not know is measured";
        EXPECT_EQ(cache->SvgDrawings(), c.Drawings);
        const auto lines = Log::TakeNew();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("ignored") != std::string::npos; }),
                  c.Ignored);
    }
}

TEST_F(TextureCacheTest, ASecondStartDrawsNothingAndShowsTheSamePixels) {
    WriteSvg("disc", Disc);
    auto cache = Start();
    cache->ProvideSpriteSizes();
    Sprites::Size("disc"); // as the scene's build asks, which stores the layout
    cache->NextFrame();    // the first frame starts, as the renderer starts each frame
    const auto first = cache->FindSprite("disc", 60, 35);
    ASSERT_NE(first.Texture, nullptr);
    EXPECT_EQ(TextureSize(first.Texture), (Vector2{60, 35})) << "drawn at the size asked for";
    const auto drawn = Drawn(first.Texture);
    EXPECT_EQ(cache->SvgDrawings(), 2) << "the thumbnail for the edge and the raster";
    EXPECT_FALSE(std::filesystem::exists(CacheFolder())) << "nothing written before the first frame was shown";
    // The second NextFrame ends the frame in which the sprite was drawn, and the files are written
    // by then.
    cache->NextFrame();
    EXPECT_EQ(CacheFiles(".rgba").size(), 1u);
    EXPECT_EQ(CacheFiles(".layout").size(), 1u);
    cache = Start();
    const auto second = cache->FindSprite("disc", 60, 35);
    ASSERT_NE(second.Texture, nullptr);
    // Zero although ProvideSpriteSizes was not called: the layout and the raster both come from
    // disk.
    EXPECT_EQ(cache->SvgDrawings(), 0);
    EXPECT_EQ(Drawn(second.Texture), drawn);
    EXPECT_EQ(second.Opaque, first.Opaque);
}

TEST_F(TextureCacheTest, SpritesAreUploadedInTheTargetsLayoutWithAlphaUnlessOpaqueAndKeepTheirTexels) {
    WritePng("cut", false);
    WritePng("full", true);
    WriteSvg("disc", Disc);
    const struct {
        const char* Name;
        Uint32 Format;
    } cases[] = {
        {"cut", SDL_PIXELFORMAT_ARGB8888},
        {"full", SDL_PIXELFORMAT_RGB888},
        {"disc", SDL_PIXELFORMAT_ARGB8888},
    };
    // Copied unblended, so that the target shows the texels exactly, whatever their layout.
    const auto texels = [&](const platform::SpriteTexture& sprite) {
        SDL_SetTextureBlendMode(sprite.Texture, SDL_BLENDMODE_NONE);
        return Drawn(sprite.Texture);
    };
    std::vector<std::vector<Uint8>> expected;
    {
        const auto reference = Start();
        for (const auto& c : cases) expected.push_back(texels(reference->FindSprite(c.Name, 24, 14)));
    }
    // The disc drawn at the first start, read from the disk cache at the second.
    for (const char* start : {"drawn", "stored"}) {
        const auto cache = Start(SDL_PIXELFORMAT_RGB888);
        cache->NextFrame();
        for (size_t i = 0; i < std::size(cases); ++i) {
            const auto sprite = cache->FindSprite(cases[i].Name, 24, 14);
            ASSERT_NE(sprite.Texture, nullptr) << cases[i].Name;
            Uint32 format = 0;
            SDL_QueryTexture(sprite.Texture, &format, nullptr, nullptr, nullptr);
            EXPECT_EQ(format, cases[i].Format) << cases[i].Name << ", " << start;
            EXPECT_EQ(texels(sprite), expected[i]) << cases[i].Name << ", " << start;
        }
        cache->NextFrame();
    }
    EXPECT_FALSE(CacheFiles(".rgba").empty());
}

TEST_F(TextureCacheTest, AChangedSpriteFileMissesTheCache) {
    WriteSvg("disc", Disc);
    auto cache = Start();
    const auto white = Drawn(cache->FindSprite("disc", 60, 35).Texture);
    std::string red = Disc;
    // The new colour is as long as the old, so the file keeps its length and a check of length
    // alone would miss the change.
    red.replace(red.find("#FFFFFF"), 7, "#FF0000");
    WriteSvg("disc", red);
    cache = Start();
    const auto sprite = cache->FindSprite("disc", 60, 35);
    EXPECT_EQ(cache->SvgDrawings(), 2);
    EXPECT_NE(Drawn(sprite.Texture), white);
}

TEST_F(TextureCacheTest, ADamagedCacheFileIsDrawnAgainWithOneLogLineAndRewritten) {
    // Each case spoils the stored file in one way. Setting byte 4 to 59, for one, leaves the
    // length right but no longer agrees with the width of 60 asked for.
    const struct {
        const char* Name;
        const char* Ending;
        std::function<void(std::string&)> Damage;
    } cases[] = {
        {"truncated raster", ".rgba", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"empty raster", ".rgba", [](std::string& bytes) { bytes.clear(); }},
        {"foreign raster", ".rgba", [](std::string& bytes) { bytes.replace(0, 4, "\x89PNG"); }},
        {"raster of another size", ".rgba", [](std::string& bytes) { bytes[4] = 59; }},
        {"raster with a strange flag", ".rgba", [](std::string& bytes) { bytes[12] = 7; }},
        {"longer raster", ".rgba", [](std::string& bytes) { bytes += "more"; }},
        {"foreign layout", ".layout", [](std::string& bytes) { bytes.assign(16, 'x'); }},
        {"layout of no size", ".layout", [](std::string& bytes) { bytes.replace(4, 4, std::string(4, '\0')); }},
        {"truncated layout", ".layout", [](std::string& bytes) { bytes.resize(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts from no cache, so that just one file has each ending and the damage hits that
        // one.
        std::filesystem::remove_all(CacheFolder());
        WriteSvg("disc", Disc);
        auto cache = Start();
        ASSERT_NE(cache->FindSprite("disc", 60, 35).Texture, nullptr);
        cache.reset(); // the game ends, and what it drew is on disk
        const auto files = CacheFiles(c.Ending);
        ASSERT_EQ(files.size(), 1u);
        std::string bytes;
        {
            std::ifstream in(files[0], std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        c.Damage(bytes);
        std::ofstream(files[0], std::ios::binary | std::ios::trunc) << bytes;
        Log::Clear();
        cache = Start();
        EXPECT_NE(cache->FindSprite("disc", 60, 35).Texture, nullptr);
        // No exact count, because the cases differ in whether the raster or the layout was
        // damaged.
        EXPECT_GT(cache->SvgDrawings(), 0);
        const auto lines = Log::TakeNew();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("ignored") != std::string::npos; }), 1);
        // A third start reads what the second wrote, which is on disk once the assignment has
        // destroyed the second cache.
        cache = Start();
        EXPECT_NE(cache->FindSprite("disc", 60, 35).Texture, nullptr);
        EXPECT_EQ(cache->SvgDrawings(), 0) << "rewritten whole";
    }
}

TEST_F(TextureCacheTest, WithoutAUsableCacheFolderSpritesStillDraw) {
    WriteSvg("disc", Disc);
    // A plain file holds the cache folder's path, so no directory can be made there.
    std::ofstream(_folder / "cache") << "a file where the folder would go";
    for (int start = 0; start < 2; ++start) {
        const auto cache = Start();
        EXPECT_NE(cache->FindSprite("disc", 60, 35).Texture, nullptr);
        // The second start draws both again, as the first had nowhere to store them.
        EXPECT_EQ(cache->SvgDrawings(), 2);
    }
}

TEST_F(TextureCacheTest, AnimatedSizesShareAFewRastersAndTheRestingSizeIsDrawnExactly) {
    WriteSvg("disc", Disc);
    // MostDrawings includes the thumbnail: the panel's twelve sizes may cost six rasters and the
    // thumbnail. Each list ends with 1 twice, so the size has held for a frame before the last
    // check.
    const struct {
        const char* Name;
        std::vector<float> Scales; // one a frame, of the sprite's 24 x 14
        int MostDrawings;
    } cases[] = {
        {"at rest", {1, 1, 1, 1}, 2},
        {"a button that pops", {1, 1, 1.04f, 1.08f, 1.1f, 1.08f, 1.04f, 1.02f, 1, 1}, 3},
        {"a panel that scales in", {0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.95f, 1, 1}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(CacheFolder());
        const auto cache = Start();
        platform::TextureCache::SpriteTexture last;
        for (const float scale : c.Scales) {
            cache->NextFrame();
            // Rounded up to whole pixels: at 1.04 the sprite's 24.96 x 14.56 is asked for as 25 x
            // 15.
            last = cache->FindSprite("disc", static_cast<int>(std::ceil(24 * scale)), static_cast<int>(std::ceil(14 * scale)));
            ASSERT_NE(last.Texture, nullptr);
            EXPECT_GE(last.Width, static_cast<int>(std::ceil(24 * scale)) - 1) << "never coarser than drawn";
        }
        EXPECT_LE(cache->SvgDrawings(), c.MostDrawings);
        EXPECT_EQ(last.Width, 24) << "at rest, texel for pixel";
        EXPECT_EQ(last.Height, 14);
    }
}

TEST_F(TextureCacheTest, NoRasterIsLongerThanTheSoftwareRendererDrawsFrom) {
    WriteSvg("disc", Disc);
    const auto cache = Start();
    const auto sprite = cache->FindSprite("disc", 24 * 200, 14 * 200);
    ASSERT_NE(sprite.Texture, nullptr);
    // The request is 4800 x 2800. The longer side is held to 2048 and the other follows: 2800 *
    // 2048 / 4800 = 1194.7, given as 1195.
    EXPECT_EQ(sprite.Width, 2048);
    EXPECT_EQ(sprite.Height, 1195);
}

TEST_F(TextureCacheTest, ASecondSizeInTheFrameASpriteFirstShowsSharesItsTextureUnlessTheFrameIsAPicture) {
    WriteSvg("disc", Disc);
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "a screenshot" : "the window");
        std::filesystem::remove_all(CacheFolder());
        const auto cache = Start();
        if (picture) cache->DrawEverySizeAtRest();
        cache->NextFrame();
        EXPECT_EQ(cache->FindSprite("disc", 24, 14).Width, 24);
        // The window makes do with the 24 wide texture in this frame, while a picture gets a
        // raster of its own at 18.
        EXPECT_EQ(cache->FindSprite("disc", 18, 10).Width, picture ? 18 : 24);
    }
}

TEST_F(TextureCacheTest, SpritesDrawnAheadAreTheOnesTheFrameThenFinds) {
    WriteSvg("disc", Disc);
    WriteSvg("bar", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="6"><rect x="1" y="1" width="28")"
                    R"( height="4" fill="#20C060"/></svg>)");
    WritePng("bitmap", false);
    // A second size of the disc, a bitmap and a sprite that is not there, as a frame may ask.
    const std::vector<platform::TextureCache::SpriteRequest> requests = {
        {"disc", 60, 35}, {"sprite/bar", 100, 20}, {"disc", 30, 18}, {"bitmap", 10, 8}, {"missing", 5, 5}};
    std::vector<std::vector<Uint8>> oneByOne;
    {
        auto cache = Start();
        cache->NextFrame();
        for (const auto& request : requests)
            oneByOne.push_back(Drawn(cache->FindSprite(std::string(request.Name), request.PixelWidth, request.PixelHeight).Texture));
    }
    // The first cache is gone by now, so files it wrote when destroyed are removed too, and the
    // second run has to draw for itself.
    std::filesystem::remove_all(CacheFolder());
    auto cache = Start();
    cache->NextFrame();
    cache->DrawAhead(requests);
    // Taking the answer also resets it, which the last check relies on.
    EXPECT_TRUE(cache->TakeNewSprites());
    const int drawnAhead = cache->SvgDrawings();
    EXPECT_EQ(drawnAhead, 4) << "a thumbnail and a raster each for the disc and the bar";
    for (size_t i = 0; i < requests.size(); ++i) {
        const auto& request = requests[i];
        const auto sprite = cache->FindSprite(std::string(request.Name), request.PixelWidth, request.PixelHeight);
        EXPECT_EQ(Drawn(sprite.Texture), oneByOne[i]) << request.Name;
    }
    EXPECT_EQ(cache->SvgDrawings(), drawnAhead) << "nothing left for the frame to draw";
    EXPECT_FALSE(cache->TakeNewSprites());
}

TEST_F(TextureCacheTest, AGlyphPageUploadedRowsAtATimeShowsWhatAWholeUploadWould) {
    platform::GlyphAtlas& atlas = platform::GlyphAtlas::Instance();
    atlas.Clear();
    const auto add = [&atlas](int width, int height, Uint8 alpha) {
        platform::SurfaceHandle glyph{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)};
        SDL_FillRect(glyph.get(), nullptr, SDL_MapRGBA(glyph->format, 255, 255, 255, alpha));
        atlas.Add(*glyph, {0, 0, width, height});
    };
    const auto cache = Start();
    add(10, 10, 200);
    ASSERT_NE(cache->Find("glyphs/0"), nullptr);
    add(30, 30, 120); // a shelf of its own
    cache->Find("glyphs/0");
    add(12, 9, 60); // back on the first shelf
    SDL_Texture* page = cache->Find("glyphs/0");
    // The whole page as white texels with its coverage as their alpha.
    const SDL_Surface& coverage = *atlas.Page(0);
    platform::SurfaceHandle rgba{SDL_CreateRGBSurfaceWithFormat(0, coverage.w, coverage.h, 32, SDL_PIXELFORMAT_RGBA32)};
    for (int y = 0; y < coverage.h; ++y) {
        for (int x = 0; x < coverage.w; ++x) {
            auto* texel = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            texel[0] = texel[1] = texel[2] = 255;
            texel[3] = static_cast<const Uint8*>(coverage.pixels)[y * coverage.pitch + x];
        }
    }
    const platform::TextureHandle whole{SDL_CreateTextureFromSurface(_target->Renderer(), rgba.get())};
    SDL_SetTextureBlendMode(whole.get(), SDL_BLENDMODE_BLEND);
    EXPECT_EQ(Drawn(page), Drawn(whole.get()));
    atlas.Clear();
}
