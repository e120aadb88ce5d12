#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/GameProcess.h"
#include "tests/reliability/DriverProcess.h"

namespace {

using Json = DriverProcess::Json;

// As after `ulimit -f 30`: a write past 30 KiB fails as on a full disk, and the game plays on.
TEST(FileSizeLimitTest, UnderAFileSizeLimitTheGameStartsAndLogsTheStoreItCannotWrite) {
    TempDataDir dir;
    DriverProcess game(dir.Path(), {"--seed", "7", "--verbose"}, {30 * 1024});
    game.Ok({{"cmd", "run"}, {"seconds", 3}});
    game.Ok({{"cmd", "goto"}, {"state", "Settings"}});
    game.Ok({{"cmd", "run"}, {"seconds", 1}});
    EXPECT_EQ(game.Ok({{"cmd", "state"}})["GameState"], "Settings");
    EXPECT_EQ(game.Quit(), 0);
    const std::vector<std::string> lines = game.TakeLogLines();
    const auto store = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Key-value store ") && line.find("in memory") != std::string::npos;
    });
    EXPECT_EQ(store, 1) << ::testing::PrintToString(lines);
}

} // namespace
