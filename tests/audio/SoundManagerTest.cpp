/*
 * Checks that the sound hub's request functions raise one event with the arguments they were
 * given, and that listeners can join and leave. The fixture subscribes to the hub's events and
 * turns each raise into a line of text. Each case of the table then makes one call and compares
 * the full list, so a second event from the same call fails the test too.
 */
#include "audio/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace UITemplate {
namespace {

// Every hub event written down as "Name(arguments)".
class SoundManagerTest : public ::testing::Test {
protected:
    void ListenToAll() {
        Listen(SoundManager::MuteAction, "Mute");
        Listen(SoundManager::PlaySoundAction, "PlaySound");
        Listen(SoundManager::PlaySoundClipAction, "PlaySoundClip");
        Listen(SoundManager::StopSoundAction, "StopSound");
        Listen(SoundManager::PlayMusicAction, "PlayMusic");
        Listen(SoundManager::SetMusicVolumeAction, "SetMusicVolume");
        Listen(SoundManager::SetSoundVolumeAction, "SetSoundVolume");
        Listen(SoundManager::ToggleMusic, "ToggleMusic");
        Listen(SoundManager::ToggleEffects, "ToggleEffects");
    }

    template <class... Args>
    void Listen(engine::Event<Args...>& event, std::string name) {
        // The name is captured by copy because the listener outlives this call. Repeated calls for
        // one event add listeners side by side, under the same owner and number.
        event.Subscribe(this, 0, [this, name](Args... args) {
            std::ostringstream text;
            text << name << "(";
            // The fold below writes this before each argument and makes it a comma after the
            // first, which gives "PlaySound(sound 2, 1, true)". For an event without arguments the
            // fold is empty and the variable goes unused, hence the attribute.
            [[maybe_unused]] const char* separator = "";
            ((text << separator << Show(args), separator = ", "), ...);
            text << ")";
            _raised.push_back(text.str());
        });
    }

    static std::string Show(bool value) { return value ? "true" : "false"; }
    // Streamed because std::to_string would pad with zeros: 0.5 reads "0.5" and 1.0 reads "1".
    static std::string Show(float value) { return (std::ostringstream() << value).str(); }
    static std::string Show(SoundType value) { return "sound " + std::to_string(static_cast<int>(value)); }
    static std::string Show(MusicType value) { return "music " + std::to_string(static_cast<int>(value)); }
    // Without this overload a clip pointer would convert to bool and print "true".
    static std::string Show(const engine::AudioClip* clip) { return clip ? clip->Name() : "null"; }

    std::vector<std::string> _raised;
};

// Request is handed the test's clip, which cases without a clip ignore. Name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct RequestCase {
    const char* Name;
    std::function<void(const engine::AudioClip*)> Request;
    const char* Raised;
};

class SoundManagerRequestTest : public SoundManagerTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(SoundManagerRequestTest, RaisesItsOneEventWithTheArguments) {
    const engine::AudioClip clip("right_2");
    ListenToAll();
    GetParam().Request(&clip);
    EXPECT_EQ(_raised, std::vector<std::string>{GetParam().Raised});
}

// Two cases expect "SetMusicVolume(0.3)": the second argument, 2.0, does not reach the listeners.
INSTANTIATE_TEST_SUITE_P(
    Operations, SoundManagerRequestTest,
    ::testing::Values(
        RequestCase{"PlaySound", [](auto) { SoundManager::Play(SoundType::Wheel, 1.0f, true); }, "PlaySound(sound 2, 1, true)"},
        RequestCase{"PlayClip", [](auto clip) { SoundManager::Play(clip, 0.5f, false); }, "PlaySoundClip(right_2, 0.5, false)"},
        RequestCase{"StopSoundLooping", [](auto) { SoundManager::StopSoundLooping(); }, "StopSound()"},
        RequestCase{"PlayMusic", [](auto) { SoundManager::PlayMusic(MusicType::Default, 0.8f); }, "PlayMusic(music 0, 0.8)"},
        RequestCase{"SetMusicVolume", [](auto) { SoundManager::SetMusicVolume(0.3f); }, "SetMusicVolume(0.3)"},
        RequestCase{"SetMusicVolumeOverTime", [](auto) { SoundManager::SetMusicVolume(0.3f, 2.0f); }, "SetMusicVolume(0.3)"},
        RequestCase{"SetSoundVolume", [](auto) { SoundManager::SetSoundVolume(0.2f); }, "SetSoundVolume(0.2)"},
        RequestCase{"SetMute", [](auto) { SoundManager::SetMute(true); }, "Mute(true)"},
        RequestCase{"OnToggleMusic", [](auto) { SoundManager::OnToggleMusic(false); }, "ToggleMusic(false)"},
        RequestCase{"OnToggleEffects", [](auto) { SoundManager::OnToggleEffects(true); }, "ToggleEffects(true)"}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(SoundManagerTest, ListenersRunInTheOrderTheyJoinedAndLeaveOneAtATime) {
    Listen(SoundManager::MuteAction, "First");
    Listen(SoundManager::MuteAction, "Second");
    SoundManager::SetMute(true);
    // Both listeners share this owner and number, yet one call removes just one of them, the later
    // to join. That is why "First(false)" follows alone.
    SoundManager::MuteAction.Unsubscribe(this, 0);
    SoundManager::SetMute(false);
    // With every listener gone the hub still raises: its own do-nothing listener stays.
    SoundManager::MuteAction.Unsubscribe(this, 0);
    SoundManager::SetMute(true);
    EXPECT_EQ(_raised, (std::vector<std::string>{"First(true)", "Second(true)", "First(false)"}));
}

} // namespace
} // namespace UITemplate
