/*
 * Checks the "screenshot" command by reading the written PNG back and by asking for files that
 * cannot be written.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/platform/SdlHandles.h"
#include "tests/e2e/GameProcess.h"

namespace {

class RenderCommandsTest : public ::testing::Test {
protected:
    // Declared before game, which needs its path: members are built in this order and destroyed in
    // reverse, so the folder outlives the game.
    TempDataDir dir;
    GameProcess game{dir.Path(), 1, true, true};
};

TEST_F(RenderCommandsTest, ScreenshotWritesThePngOfTheCurrentFrame) {
    const std::string file = (dir.Path() / "shot.png").string();
    EXPECT_EQ(game.Send({{"cmd", "screenshot"}, {"file", file}}).dump(),
              R"({"ok":true,"file":")" + file + R"(","width":1080,"height":1920})");
    const engine::platform::SurfaceHandle png{IMG_Load(file.c_str())};
    ASSERT_TRUE(png);
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
}

TEST_F(RenderCommandsTest, ScreenshotNeedsAWritableFile) {
    EXPECT_EQ(game.Send({{"cmd", "screenshot"}}).dump(), R"({"ok":false,"error":"missing \"file\""})");
    const std::string file = (dir.Path() / "no" / "such" / "folder.png").string();
    // Only the refusal is checked here, not its wording.
    EXPECT_EQ(game.Send({{"cmd", "screenshot"}, {"file", file}})["ok"], false);
}

} // namespace
