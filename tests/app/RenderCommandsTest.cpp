#include "app/RenderCommands.h"

#include <filesystem>
#include <unistd.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Backend.h"
#include "engine/platform/SdlHandles.h"

namespace {

class RenderCommandsTest : public ::testing::Test {
protected:
    RenderCommandsTest() : _session(SessionOptions()), _driver(_session) {
        _backend = engine::platform::Backend::CreateOffscreen(108, 192);
        _backend->InstallInto(_session.GetScene());
        RegisterRenderCommands(_driver, *_backend);
    }
    // The session and the backend set process-wide state; put back what other tests rely on.
    ~RenderCommandsTest() override {
        _backend.reset();
        engine::Resources::SetRoots(_savedRoots);
        engine::DataFolder::SetPath({});
        engine::Device::Reset();
        engine::Log::SetEchoToStderr(true);
        std::filesystem::remove_all(DataDir());
    }
    static std::filesystem::path DataDir() {
        return std::filesystem::temp_directory_path() / ("torsigrid-render-commands-" + std::to_string(getpid()));
    }
    static Options SessionOptions() {
        engine::Log::SetEchoToStderr(false);
        Options options;
        options.Driver = true;
        options.Seed = 1;
        options.DataDir = DataDir().string();
        return options;
    }

    std::vector<std::filesystem::path> _savedRoots = engine::Resources::Roots();
    GameSession _session;
    Driver _driver;
    std::unique_ptr<engine::platform::Backend> _backend;
};

} // namespace

TEST_F(RenderCommandsTest, ScreenshotWritesThePngOfTheCurrentFrame) {
    const std::string file = (DataDir() / "shot.png").string();
    EXPECT_EQ(_driver.Handle(R"({"cmd": "screenshot", "file": ")" + file + R"("})").dump(),
              R"({"ok":true,"file":")" + file + R"(","width":108,"height":192})");
    const engine::platform::SurfaceHandle png{IMG_Load(file.c_str())};
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 108);
    EXPECT_EQ(png->h, 192);
}

TEST_F(RenderCommandsTest, ScreenshotNeedsAWritableFile) {
    EXPECT_EQ(_driver.Handle(R"({"cmd": "screenshot"})").dump(), R"({"ok":false,"error":"missing \"file\""})");
    const std::string file = (DataDir() / "no" / "such" / "folder.png").string();
    EXPECT_EQ(_driver.Handle(R"({"cmd": "screenshot", "file": ")" + file + R"("})")["ok"], false);
}
