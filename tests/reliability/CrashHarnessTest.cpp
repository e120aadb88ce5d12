#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "tests/e2e/GameProcess.h"
#include "tests/reliability/DriverProcess.h"
#include "tests/reliability/RunLength.h"

namespace {

using Json = DriverProcess::Json;


const char* const Codes[] = {"en", "ru", "de", "fr", "es", "pt", "ja", "ko", "zh-cn", "zh-tw", "vi", "id"};

// Choosing a language writes "Language", flushes, and saves the record with it.
Json ChooseLanguage(const std::string& code) {
    return Json::array({Json{{"cmd", "goto"}, {"state", "Languages"}}, Json{{"cmd", "run"}, {"seconds", 1}},
                        Json{{"cmd", "click"}, {"path", "Canvas/LanguagesPanel/Card/List/Language " + code}},
                        Json{{"cmd", "run"}, {"seconds", 0.6}}});
}

// The real game chooses languages in a loop and is killed at a random moment, again and again
// on the same data folder. Each reopened store must hold a readable record and language, and
// they must be the last choice answered before the kill or one sent after it.
TEST(CrashHarnessTest, KilledAtRandomMomentsTheStoreKeepsEveryAnsweredSave) {
    TempDataDir dir;
    std::mt19937 random(5);
    engine::Log::SetEchoToStderr(false);
    std::string lastAnswered;
    const int kills = RunLength("TORSIGRID_CRASH_KILLS", 300);
    for (int kill = 0; kill < kills; ++kill) {
        std::set<std::string> allowed;
        if (!lastAnswered.empty()) allowed.insert(lastAnswered);
        {
            DriverProcess game(dir.Path(), {"--offline", "--seed", std::to_string(kill), "--screen", "270x480"});
            // The first-run popup comes up over the home screen a moment after the start.
            game.Ok({{"cmd", "run"}, {"seconds", 2}});
            game.Send({{"cmd", "click"}, {"path", "Canvas/HowToPlayPopup/Close"}});
            game.Ok({{"cmd", "run"}, {"seconds", 0.5}});
            const std::string answered = Codes[random() % std::size(Codes)];
            for (const Json& command : ChooseLanguage(answered)) game.Send(command);
            if (game.Ok({{"cmd", "state"}})["CurrentLanguage"] == answered) lastAnswered = answered;
            allowed = {lastAnswered};
            for (int posted = 0; posted < 3; ++posted) {
                const std::string code = Codes[random() % std::size(Codes)];
                allowed.insert(code);
                for (const Json& command : ChooseLanguage(code)) game.Post(command);
            }
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
            game.Kill();
        }
        engine::KeyValueStore store(dir.Path() / "prefs.sqlite3");
        const std::string language = store.GetString("Language");
        ASSERT_TRUE(allowed.contains(language)) << "kill " << kill << ": Language " << language;
        const Json record = Json::parse(store.GetString("GameSave"), nullptr, false);
        ASSERT_TRUE(record.is_object()) << "kill " << kill << ": unreadable record";
        ASSERT_TRUE(allowed.contains(record.value("Language", ""))) << "kill " << kill << ": " << record.dump();
        ASSERT_FALSE(store.HasEntry("GameSave.unreadable"));
        lastAnswered = language;
        ASSERT_TRUE(engine::Log::TakeNew().empty()) << "kill " << kill;
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    std::printf("crash harness: %d kills, every store readable\n", kills);
    engine::Log::SetEchoToStderr(true);
}

} // namespace
