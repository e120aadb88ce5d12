#include "engine/platform/SdlAudioBackend.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/WavBytes.h"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {
// The mixer's volumes of the channels that are sounding (paused ones included), lowest first.
std::vector<int> SoundingVolumes() {
    std::vector<int> volumes;
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel)) volumes.push_back(Mix_Volume(channel, -1));
    }
    std::sort(volumes.begin(), volumes.end());
    return volumes;
}

std::vector<std::pair<Kind, std::string>> LoggedActions() {
    std::vector<std::pair<Kind, std::string>> actions;
    for (const AudioEvent& event : AudioLog::TakeNew()) actions.emplace_back(event.What, event.Clip);
    return actions;
}

// The mixer on SDL's dummy driver, which plays in real time without a sound card.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    SdlAudioBackendTest() {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Time::Reset();
        auto backend = platform::SdlAudioBackend::Open();
        _mixerOpen = dynamic_cast<platform::SdlAudioBackend*>(backend.get()) != nullptr;
        AudioBackend::SetCurrent(std::move(backend));
        AudioLog::Clear();
        _source = _scene.CreateObject("Wheel")->AddComponent<AudioSource>();
    }
    ~SdlAudioBackendTest() override {
        _scene.DestroyImmediate(&_source->GetSceneObject());
        AudioBackend::SetCurrent(nullptr);
        AudioLog::Clear();
    }

    // Clips long enough to outlast any test.
    const AudioClip _spin{"wheel_spin", engine::testing::WavBytes(22050, 1, 22050 * 30)};
    const AudioClip _tick{"wheel_tick", engine::testing::WavBytes(22050, 1, 22050 * 30)};
    bool _mixerOpen = false;
    Scene _scene;
    AudioSource* _source = nullptr;
};
} // namespace

TEST_F(SdlAudioBackendTest, LoopPlaysIsReplacedBySecondLoopAndStops) {
    ASSERT_TRUE(_mixerOpen);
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
    EXPECT_EQ(LoggedActions(), (std::vector<std::pair<Kind, std::string>>{
                                   {Kind::Play, "wheel_spin"}, {Kind::Stop, "wheel_spin"}, {Kind::Play, "wheel_tick"},
                                   {Kind::Stop, "wheel_tick"}}));
}

TEST_F(SdlAudioBackendTest, OneShotsOverlapAtTheirOwnVolumesAndMuteKeepsThemPlaying) {
    ASSERT_TRUE(_mixerOpen);
    _source->SetVolume(0.5f);
    _source->PlayOneShot(&_tick, 1.0f);
    _source->PlayOneShot(&_tick, 0.5f);
    EXPECT_EQ(SoundingVolumes(), (std::vector<int>{32, 64}));

    _source->SetMute(true);
    EXPECT_EQ(SoundingVolumes(), (std::vector<int>{0, 0}));
    _source->SetMute(false);
    EXPECT_EQ(SoundingVolumes(), (std::vector<int>{32, 64}));
}

TEST_F(SdlAudioBackendTest, PauseHoldsTheChannelAndUnPauseResumesIt) {
    ASSERT_TRUE(_mixerOpen);
    _source->SetLoop(true);
    _source->SetClip(&_spin);
    _source->Play();
    _source->Pause();
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_EQ(SoundingVolumes().size(), 1u) << "a paused voice keeps its channel";
    _source->UnPause();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(_source->IsPlaying());
}
