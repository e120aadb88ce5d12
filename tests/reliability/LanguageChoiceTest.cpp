/*
 * Checks that a language choice outlives the process that made it. A first game picks Russian,
 * starts a new game, picks German and then quits or is killed; a second game on the same data
 * folder must report German. The single bool parameter selects the ending, and all input goes
 * through driver commands.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/reliability/DriverProcess.h"

namespace {

using Json = DriverProcess::Json;

class LanguageChoiceTest : public ::testing::TestWithParam<bool> {
protected:
    // Shared by both starts within a test and new for each test, so one ending cannot leave data
    // for the other.
    TempDataDir dir;
};

void ChooseLanguage(DriverProcess& game, const std::string& code) {
    // Walks through the screens in order, with a second on each before the next request.
    for (const char* state : {"Home", "Settings", "Languages"}) {
        game.Ok({{"cmd", "goto"}, {"state", state}});
        game.Ok({{"cmd", "run"}, {"seconds", 1}});
    }
    game.Ok({{"cmd", "click"}, {"path", "Canvas/LanguagesPanel/Card/List/Language " + code}});
    game.Ok({{"cmd", "run"}, {"seconds", 1}});
    EXPECT_EQ(game.Ok({{"cmd", "state"}})["CurrentLanguage"], code);
}

// A record saved in Russian, then German chosen on the language screen: however the game ends,
// the next start is in German.
TEST_P(LanguageChoiceTest, TheLanguageChosenLastWinsAtTheNextStart) {
    const bool killed = GetParam();
    {
        // The inner scope ends this process before the next one opens the same folder.
        DriverProcess game(dir.Path(), {"--offline", "--seed", "3"});
        game.Ok({{"cmd", "run"}, {"seconds", 1}});
        ChooseLanguage(game, "ru");
        game.Ok({{"cmd", "goto"}, {"state", "Home"}});
        game.Ok({{"cmd", "run"}, {"seconds", 1}});
        game.Ok({{"cmd", "click"}, {"path", "Canvas/HomePanel/StartButtons/NewGame"}});
        game.Ok({{"cmd", "run"}, {"seconds", 1}});
        ChooseLanguage(game, "de");
        if (killed) game.Kill();
        else EXPECT_EQ(game.Quit(), 0);
    }
    DriverProcess next(dir.Path(), {"--offline", "--seed", "4"});
    next.Ok({{"cmd", "run"}, {"seconds", 1}});
    EXPECT_EQ(next.Ok({{"cmd", "state"}})["CurrentLanguage"], "de");
}

INSTANTIATE_TEST_SUITE_P(QuitOrKill, LanguageChoiceTest, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Killed" : "Quit"; });

} // namespace
