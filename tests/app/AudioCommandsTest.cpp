#include "app/AudioCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

using Json = Driver::Json;
using Kind = engine::AudioEvent::Kind;

class AudioCommandsTest : public ::testing::Test {
protected:
    AudioCommandsTest() : _session(SessionOptions()), _driver(_session) {
        RegisterAudioCommands(_driver);
        engine::AudioLog::Clear();
    }
    // The session set process-wide state; put back what other tests rely on.
    ~AudioCommandsTest() override {
        engine::Resources::SetRoots(_savedRoots);
        engine::DataFolder::SetPath({});
        engine::Device::Reset();
        engine::Log::SetEchoToStderr(true);
        std::filesystem::remove_all(DataDir());
    }
    static std::filesystem::path DataDir() {
        return std::filesystem::temp_directory_path() / ("torsigrid-audio-commands-" + std::to_string(getpid()));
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
};

TEST_F(AudioCommandsTest, AnswersTheEventsSinceThePreviousCall) {
    engine::AudioLog::Record({"Canvas/Sfx", Kind::OneShot, "money", 0.6f, false});
    engine::AudioLog::Record({"Canvas/Loop", Kind::Stop, "wheel_loop", 1.0f, true});
    EXPECT_EQ(_driver.Handle(R"({"cmd": "audio"})").dump(),
              R"({"ok":true,"events":[)"
              R"({"source":"Canvas/Sfx","action":"oneShot","clip":"money","volume":0.6,"loop":false},)"
              R"({"source":"Canvas/Loop","action":"stop","clip":"wheel_loop","volume":1.0,"loop":true}]})");
    EXPECT_EQ(_driver.Handle(R"({"cmd": "audio"})").dump(), R"({"ok":true,"events":[]})");
}

} // namespace
