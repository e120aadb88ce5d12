/*
 * Runs the offscreen backend against a scene with one canvas. Each test creates a backend and
 * installs it, which sets the device's screen size, the canvas and the sprites, and then checks
 * captures or fonts through it. Device, Sprites and FontProvider are reached through static calls,
 * so the fixture clears the first two around the tests.
 */
#include "engine/platform/Backend.h"

#include <array>
#include <filesystem>
#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlHandles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontProvider.h"
#include "engine/ui/Sprites.h"

using namespace engine;

namespace {
class BackendTest : public ::testing::Test {
protected:
    BackendTest() {
        Sprites::Clear();
        std::filesystem::create_directories(_folder);
        // The canvas exists before a backend is installed, so its size must come from InstallInto.
        _canvas = _scene.CreateObject("Canvas")->AddComponent<Canvas>();
    }
    ~BackendTest() override {
        // A test's backend is a local and is gone by now, while the scene, a member, is destroyed
        // only after this body.
        Device::Reset();
        Sprites::Clear();
        std::filesystem::remove_all(_folder);
    }

    // The process id keeps test processes running side by side out of each other's folder.
    const std::filesystem::path _folder =
        std::filesystem::temp_directory_path() / ("torsigrid-backend-" + std::to_string(getpid()));
    Scene _scene;
    Canvas* _canvas = nullptr;
};
} // namespace

TEST_F(BackendTest, OffscreenBackendSizesTheSceneAndKnowsTheSpritesBeforeTheFirstFrame) {
    auto backend = platform::Backend::CreateOffscreen(120, 80);
    ASSERT_TRUE(backend);
    backend->InstallInto(_scene);
    EXPECT_EQ(Device::ScreenWidth(), 120);
    EXPECT_EQ(Device::ScreenHeight(), 80);
    EXPECT_EQ(_canvas->ScreenSize(), (Vector2{120, 80}));
    // 128 pixels and a clear margin of two on each side.
    EXPECT_EQ(Sprites::Size("cell"), (Vector2{132, 132}));
}

TEST_F(BackendTest, CaptureWritesThePngOfTheCurrentFrame) {
    auto backend = platform::Backend::CreateOffscreen(120, 80);
    ASSERT_TRUE(backend);
    backend->InstallInto(_scene);
    const auto file = _folder / "frame.png";
    // Takes no backend: the free function has to find the installed one.
    ASSERT_TRUE(platform::CaptureScreen(file));
    const platform::SurfaceHandle png{IMG_Load(file.string().c_str())};
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 120);
    EXPECT_EQ(png->h, 80);
    Uint8 r = 0, g = 0, b = 0;
    // Reads the top-left pixel, unpacked by the format the image was loaded in.
    SDL_GetRGB(*static_cast<const Uint32*>(png->pixels), png->format, &r, &g, &b);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{0x1B, 0x1C, 0x4A})) << "the backdrop";

    // The folder "missing" is never created, so the capture must report failure.
    EXPECT_FALSE(backend->Capture(_folder / "missing" / "frame.png"));
    backend.reset();
    EXPECT_FALSE(platform::CaptureScreen(_folder / "after.png")) << "nothing is drawn once the backend is gone";
}

// Fonts fetched after start-up: the text already laid out is laid out again with them.
TEST_F(BackendTest, FontFilesAddedLaysTextOutAgainWithTheSameFaces) {
    auto backend = platform::Backend::CreateOffscreen(120, 80);
    ASSERT_TRUE(backend);
    backend->InstallInto(_scene);
    // Opens a face first, so that the count below has something to be compared with.
    FontProvider::Current().Metrics("DejaVu Sans", FontStyle::Normal, 20);
    const int faces = backend->OpenFontFaces();
    const uint64_t generation = FontProvider::Generation();
    backend->FontFilesAdded();
    EXPECT_NE(FontProvider::Generation(), generation);
    // Asks for the same family, style and size again; a larger count would mean that faces opened
    // earlier were kept beside the new ones.
    FontProvider::Current().Metrics("DejaVu Sans", FontStyle::Normal, 20);
    EXPECT_EQ(backend->OpenFontFaces(), faces);
}
