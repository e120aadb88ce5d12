/*
 * Plays sounds through AudioSource and checks what the SDL backend makes of them in the mixer's
 * channels and in AudioLog. The fixture makes the backend current, but the device opens later, in
 * the first update after the library is in, so most tests begin with MixerOpened. The waiting
 * tests issue their requests before that point instead. The last test runs the backend without a
 * mixer library and then puts the real one back.
 */
#include "engine/platform/SdlAudioBackend.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/MixerLibrary.h"
#include "tests/engine/audio/WavBytes.h"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {
// The mixer's volumes of the channels that are sounding (paused ones included), lowest first.
std::vector<int> SoundingVolumes() {
    std::vector<int> volumes;
    // An argument of -1 asks SDL_mixer for the number of channels without changing it, and as the
    // volume below it reads the volume without setting it. Sorting makes the result independent of
    // which channel a voice got.
    for (int channel = 0; channel < platform::MixerLibrary::Mix().AllocateChannels(-1); ++channel) {
        if (platform::MixerLibrary::Mix().Playing(channel)) volumes.push_back(platform::MixerLibrary::Mix().Volume(channel, -1));
    }
    std::sort(volumes.begin(), volumes.end());
    return volumes;
}

// Takes the events out of the log, so a second call would return just what came after the first.
std::vector<std::pair<Kind, std::string>> LoggedActions() {
    std::vector<std::pair<Kind, std::string>> actions;
    for (const AudioEvent& event : AudioLog::TakeNew()) actions.emplace_back(event.What, event.Clip);
    return actions;
}

// The mixer on SDL's dummy driver, which plays in real time without a sound card.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    SdlAudioBackendTest() {
        // The override priority beats a driver named in the environment. The hint has to be in
        // place before the device opens.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Time::Reset();
        AudioBackend::SetCurrent(platform::SdlAudioBackend::Open());
        AudioLog::Clear();
        _source = _scene.CreateObject("Wheel")->AddComponent<AudioSource>();
    }
    ~SdlAudioBackendTest() override {
        // The source goes while the backend is still current, so that whatever it does on its way
        // out reaches this backend. The log is cleared last to drop events from that as well.
        _scene.DestroyImmediate(&_source->GetSceneObject());
        AudioBackend::SetCurrent(nullptr);
        AudioLog::Clear();
    }

    // The device opens in the backend's first update once the library is in.
    static bool MixerOpened() {
        // Asked ahead of the update, which opens the device only once the library is in. QuerySpec
        // returns how many times the device has been opened, so 0 means it is not open; it is
        // called only when the library is available.
        platform::MixerLibrary::Available();
        AudioBackend::Current().Update();
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        return platform::MixerLibrary::Available() &&
               platform::MixerLibrary::Mix().QuerySpec(&frequency, &format, &channels) != 0;
    }

    // Clips long enough to outlast any test.
    const AudioClip _spin{"wheel_spin", engine::testing::WavBytes(22050, 1, 22050 * 30)};
    // The clips stand before _scene and so are destroyed after it, which keeps the sources' clip
    // pointers good to the end.
    const AudioClip _tick{"wheel_tick", engine::testing::WavBytes(22050, 1, 22050 * 30)};
    Scene _scene;
    AudioSource* _source = nullptr;
};
} // namespace

TEST_F(SdlAudioBackendTest, LoopPlaysIsReplacedBySecondLoopAndStops) {
    ASSERT_TRUE(MixerOpened());
    _source->SetLoop(true);
    _source->SetClip(&_spin);
    _source->Play();
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_EQ(SoundingVolumes().size(), 1u);

    _source->SetClip(&_tick);
    _source->Play();
    EXPECT_TRUE(_source->IsPlaying());
    EXPECT_EQ(SoundingVolumes().size(), 1u) << "the second loop replaces the first";

    _source->Stop();
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_TRUE(SoundingVolumes().empty());
    // Starting the second loop logs the stop of the old clip before the play of the new one.
    EXPECT_EQ(LoggedActions(), (std::vector<std::pair<Kind, std::string>>{
                                   {Kind::Play, "wheel_spin"}, {Kind::Stop, "wheel_spin"}, {Kind::Play, "wheel_tick"},
                                   {Kind::Stop, "wheel_tick"}}));
}

TEST_F(SdlAudioBackendTest, OneShotsOverlapAtTheirOwnVolumesAndMuteKeepsThemPlaying) {
    ASSERT_TRUE(MixerOpened());
    _source->SetVolume(0.5f);
    _source->PlayOneShot(&_tick, 1.0f);
    _source->PlayOneShot(&_tick, 0.5f);
    // Full volume in SDL_mixer is 128, so the first shot gets 0.5 * 1.0 * 128 = 64 and the second
    // 0.5 * 0.5 * 128 = 32, listed lowest first.
    EXPECT_EQ(SoundingVolumes(), (std::vector<int>{32, 64}));

    _source->SetMute(true);
    // Two zeros and not an empty list: the muted voices keep their channels, so unmuting can bring
    // both volumes back.
    EXPECT_EQ(SoundingVolumes(), (std::vector<int>{0, 0}));
    _source->SetMute(false);
    EXPECT_EQ(SoundingVolumes(), (std::vector<int>{32, 64}));
}

TEST_F(SdlAudioBackendTest, PauseHoldsTheChannelAndUnPauseResumesIt) {
    ASSERT_TRUE(MixerOpened());
    _source->SetLoop(true);
    _source->SetClip(&_spin);
    _source->Play();
    _source->Pause();
    // With -1 the mixer returns the number of paused channels, not the state of one.
    EXPECT_EQ(platform::MixerLibrary::Mix().Paused(-1), 1);
    EXPECT_EQ(SoundingVolumes().size(), 1u) << "a paused voice keeps its channel";
    _source->UnPause();
    EXPECT_EQ(platform::MixerLibrary::Mix().Paused(-1), 0);
    EXPECT_TRUE(_source->IsPlaying());
}

TEST_F(SdlAudioBackendTest, SuspendedEveryVoiceHoldsAndBackOnlyTheVoicesNotPausedThemselvesSound) {
    ASSERT_TRUE(MixerOpened());
    auto* held = _scene.CreateObject("Held")->AddComponent<AudioSource>();
    held->SetLoop(true);
    held->SetClip(&_tick);
    held->Play();
    held->Pause();
    _source->SetLoop(true);
    _source->SetClip(&_spin);
    _source->Play();
    AudioBackend& backend = AudioBackend::Current();
    backend.SetSuspended(true);
    // The two are held, which paused itself, and _source, which the suspension holds.
    EXPECT_EQ(platform::MixerLibrary::Mix().Paused(-1), 2);
    // A voice started while away waits too, and a resume asked for meanwhile waits for the return.
    _source->PlayOneShot(&_tick, 1.0f);
    held->UnPause();
    held->Pause();
    // Now held, the loop and the one-shot. UnPause followed by Pause leaves held paused, so it is
    // the one that must stay silent after the return.
    EXPECT_EQ(platform::MixerLibrary::Mix().Paused(-1), 3);
    backend.SetSuspended(false);
    EXPECT_EQ(platform::MixerLibrary::Mix().Paused(-1), 1) << "the source paused itself";
    EXPECT_TRUE(_source->IsPlaying());
    // Destroyed while the backend is still current, as the fixture does with _source.
    _scene.DestroyImmediate(&held->GetSceneObject());
}

// The voice is a loop at full volume when Meanwhile gets it. SoundingVolumes lists what the mixer
// should hold afterwards, a paused voice included, and Paused tells whether that channel is
// paused. Name becomes the end of the test's name, so it has to be unique and made of letters,
// digits or underscores.
struct WaitingCase {
    const char* Name;
    // What happens to the source's voice before the device opens.
    void (*Meanwhile)(AudioSource& source);
    std::vector<int> SoundingVolumes;
    bool Paused;
};

// The fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class SdlAudioBackendWaitingTest : public SdlAudioBackendTest, public ::testing::WithParamInterface<WaitingCase> {};

// A voice asked for before the device opens starts in the first update, as the requests since left it.
TEST_P(SdlAudioBackendWaitingTest, StartsInTheFirstUpdateAsLeft) {
    _source->SetLoop(true);
    _source->SetClip(&_spin);
    _source->Play();
    // Has to run before MixerOpened, whose update opens the device. After it, the requests would
    // act on a voice that already has a channel.
    GetParam().Meanwhile(*_source);
    const bool playingBefore = _source->IsPlaying();
    ASSERT_TRUE(MixerOpened());
    EXPECT_EQ(SoundingVolumes(), GetParam().SoundingVolumes);
    EXPECT_EQ(platform::MixerLibrary::Mix().Paused(-1), GetParam().Paused ? 1 : 0);
    EXPECT_EQ(_source->IsPlaying(), playingBefore) << "the voice reads the same before and after";
}

// Quieter gives 0.5 * 128 = 64 and Muted gives 0 on a channel still in use. Stopped leaves no
// channel at all, while Paused keeps its channel at 128.
INSTANTIATE_TEST_SUITE_P(
    Requests, SdlAudioBackendWaitingTest,
    ::testing::Values(WaitingCase{"Untouched", [](AudioSource&) {}, {128}, false},
                      WaitingCase{"Stopped", [](AudioSource& source) { source.Stop(); }, {}, false},
                      WaitingCase{"Paused", [](AudioSource& source) { source.Pause(); }, {128}, true},
                      WaitingCase{"PausedAndResumed",
                                  [](AudioSource& source) {
                                      source.Pause();
                                      source.UnPause();
                                  },
                                  {128}, false},
                      WaitingCase{"Quieter", [](AudioSource& source) { source.SetVolume(0.5f); }, {64}, false},
                      WaitingCase{"Muted", [](AudioSource& source) { source.SetMute(true); }, {0}, false}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(SdlAudioBackendOpenTest, WithoutTheMixerLibrarySoundsAreOnlyLoggedInOneLine) {
    // The library is shared by the process, so it is reset before the missing name is tried.
    platform::MixerLibrary::Reset();
    platform::MixerLibrary::StartLoading("libTorsigridNoSuchMixer.so.0");
    auto backend = platform::SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    // Cleared after Open, so the one line counted below comes from the failed load or the first
    // update.
    Log::Clear();
    platform::MixerLibrary::Available();
    backend->Update();
    const std::vector<std::string> lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("libTorsigridNoSuchMixer"), std::string::npos) << lines[0];
    const AudioClip clip{"ding", engine::testing::WavBytes(22050, 1, 22050)};
    const AudioBackend::VoiceId voice = backend->Play({"Bell", &clip, 1.0f, true, false, false});
    EXPECT_TRUE(backend->IsAlive(voice)) << "the voice lives on in the log";
    // Playing adds no line of its own, so the missing library is reported once and not again for a
    // sound.
    EXPECT_TRUE(Log::TakeNew().empty());
    // The backend goes before the library is reset and before clip, which its voice was given by
    // pointer, leaves scope.
    backend.reset();

    platform::MixerLibrary::Reset();
    EXPECT_TRUE(platform::MixerLibrary::Available()) << "after a reset the real library loads again";
}
