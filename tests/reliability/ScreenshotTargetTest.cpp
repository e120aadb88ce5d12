/*
 * Checks which screenshot targets the driver refuses and that a refused or finished shot leaves no
 * stray file. The fixture prepares a folder with a named pipe and a dangling link, then starts the
 * game. Each test sends screenshot commands and compares the folder's names with what it should
 * hold.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>

#include "tests/e2e/GameProcess.h"
#include "tests/reliability/DriverProcess.h"

namespace {

namespace fs = std::filesystem;
using Json = DriverProcess::Json;

class ScreenshotTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Shots());
        // Opening a named pipe for writing normally blocks until someone reads it, which is why
        // refusals are timed.
        ASSERT_EQ(mkfifo((Shots() / "pipe").c_str(), 0644), 0);
        // The link's target does not exist, so a write that followed the link would create it and
        // be noticed.
        fs::create_symlink(Shots() / "elsewhere.png", Shots() / "link.png");
        _game.Ok({{"cmd", "run"}, {"seconds", 0.5}});
    }
    fs::path Shots() const { return _dir.Path() / "shots"; }
    // The names in the folder: nothing may be left beside the target.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Shots())) names.insert(entry.path().filename().string());
        return names;
    }

    TempDataDir _dir;
    // Declared after _dir because its initialiser uses that path; it is also destroyed first,
    // ending the game before the folder object goes.
    DriverProcess _game{_dir.Path() / "data", {"--offline", "--screen", "270x480"}};
};

TEST_F(ScreenshotTargetTest, WhatIsNoRegularPathOrCannotBeWrittenIsAnErrorWithinASecond) {
    // The name with a zero byte would be cut to "shot.png" if treated as a C string, and that file
    // would then show up in Names().
    const std::string targets[] = {
        "/dev/full", "/proc/version", (Shots() / "pipe").string(), (Shots() / "link.png").string(),
        Shots().string(), (Shots() / "shot.png").string() + std::string(1, '\0') + ".txt",
        (Shots() / "missing" / "shot.png").string(),
    };
    const std::set<std::string> before = Names();
    for (const std::string& target : targets) {
        const auto start = std::chrono::steady_clock::now();
        const Json answer = _game.Send({{"cmd", "screenshot"}, {"file", target}});
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << target;
        EXPECT_EQ(answer.value("ok", true), false) << target << " -> " << answer.dump();
        EXPECT_EQ(Names(), before) << target;
    }
    EXPECT_FALSE(fs::exists(Shots() / "elsewhere.png"));
}

TEST_F(ScreenshotTargetTest, ARegularTargetIsReplacedWholeWithNothingLeftBeside) {
    const fs::path target = Shots() / "shot.png";
    // The second shot meets the file left by the first, so replacing is covered as well as
    // creating.
    for (int shot = 0; shot < 2; ++shot) _game.Ok({{"cmd", "screenshot"}, {"file", target.string()}});
    EXPECT_GT(fs::file_size(target), 100u);
    EXPECT_EQ(Names(), (std::set<std::string>{"link.png", "pipe", "shot.png"}));
}

} // namespace
