/*
 * Checks that the "audio" command answers the recorded sound events in order and hands out each
 * one only once.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioLog.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Kind = engine::AudioEvent::Kind;

TEST(AudioCommandsTest, AnswersTheEventsSinceThePreviousCall) {
    TempDataDir dir;
    GameProcess game(dir.Path());
    // Cleared after the game has started, so that only the two events recorded below can appear in
    // the exact text compared.
    engine::AudioLog::Clear();
    engine::AudioLog::Record({"Canvas/Sfx", Kind::OneShot, "money", 0.6f, false});
    engine::AudioLog::Record({"Canvas/Loop", Kind::Stop, "wheel_loop", 1.0f, true});
    EXPECT_EQ(game.Send({{"cmd", "audio"}}).dump(),
              R"({"ok":true,"events":[)"
              R"({"source":"Canvas/Sfx","action":"oneShot","clip":"money","volume":0.6,"loop":false},)"
              R"({"source":"Canvas/Loop","action":"stop","clip":"wheel_loop","volume":1.0,"loop":true}]})");
    EXPECT_EQ(game.Send({{"cmd", "audio"}}).dump(), R"({"ok":true,"events":[]})");
}

} // namespace
