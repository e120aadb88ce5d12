/*
 * Tests the sound and music players through the SoundManager calls the game makes, reading the
 * outcome from a backend that records voices instead of from real sound. A test may first change
 * the record's switches, then calls Build to create the scene, sends requests and compares the
 * complete list of voices. Because the whole list is compared, a voice that should not have
 * started fails a test just as a missing one does. The expected lists follow the order in which
 * the voices started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "audio/MusicController.h"
#include "audio/SoundController.h"
#include "audio/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "progress/Scores.h"
#include "tests/engine/audio/AudioTestBackend.h"
#include "tests/engine/audio/WavBytes.h"

namespace UITemplate {
namespace {

using Voice = engine::RecordingAudioBackend::VoiceState;
using engine::AudioClip;
using engine::testing::WavOfSeconds;

// The two players as the scene sets them up: effects on "Audio/Sfx" (one-shots) and "Audio/Loop"
// (looping), music on "Music" holding the menu clip at start. The player record is fresh unless
// a test switches something off before building.
class AudioPlayersTest : public ::testing::Test {
protected:
    // The recording backend and a fresh record are in place before any scene exists, so a switch
    // set before Build is what the players find when they are created.
    AudioPlayersTest() : _backend(engine::testing::InstallRecordingBackend()) {
        Scores::SetInstance(std::make_unique<GameScores>());
    }
    // Ends the scene while the fixture's clips, which its sources point to, are still alive.
    ~AudioPlayersTest() override { _scene.reset(); }

    // An empty list means the three usual clips, so a test cannot use it to ask for a player
    // without clips.
    void Build(std::vector<SoundClip> soundClips = {}) {
        _scene.emplace();
        // Stays open to the end of Build, so both players get their clips and sources inside it.
        engine::Scene::BuildScope scope(*_scene);
        engine::SceneObject* audio = _scene->CreateObject("Audio");
        _effects = audio->AddComponent<SoundController>();
        _effects->SetDefaultSound(&_default);
        _effects->SetClips(soundClips.empty() ? std::vector<SoundClip>{{SoundType::Button, &_button},
                                                                        {SoundType::Wheel, &_wheel},
                                                                        {SoundType::Money, &_money}}
                                              : std::move(soundClips));
        _effects->SetSource(_scene->CreateObject("Sfx", audio)->AddComponent<engine::AudioSource>());
        auto* loop = _scene->CreateObject("Loop", audio)->AddComponent<engine::AudioSource>();
        loop->SetLoop(true);
        _effects->SetLoopSource(loop);

        engine::SceneObject* music = _scene->CreateObject("Music");
        _music = music->AddComponent<MusicController>();
        // The list holds "theme" while the source below starts with "menu", so the clip name in a
        // voice tells whether a music request was served or the scene's own clip is playing.
        _music->SetClips({{MusicType::Default, &_theme}});
        auto* musicSource = music->AddComponent<engine::AudioSource>();
        musicSource->SetLoop(true);
        musicSource->SetClip(&_menu);
        _music->SetSource(musicSource);
    }

    std::vector<Voice> Voices() const { return _backend.Voices(); }

    const AudioClip _default{"default", WavOfSeconds(1.0f)};
    const AudioClip _button{"button", WavOfSeconds(0.2f)};
    const AudioClip _wheel{"wheel", WavOfSeconds(2.0f)};
    const AudioClip _money{"money", WavOfSeconds(1.0f)};
    const AudioClip _theme{"theme", WavOfSeconds(30.0f)};
    const AudioClip _menu{"menu", WavOfSeconds(30.0f)};
    engine::RecordingAudioBackend& _backend;
    std::optional<engine::Scene> _scene;
    SoundController* _effects = nullptr;
    MusicController* _music = nullptr;
    // The fields are source, clip, volume, loop, muted and paused. Those left out mean full
    // volume, not looping, not muted and not paused, so {"Audio/Sfx", "money"} is a plain one-shot
    // at 1.0.
    const Voice _menuPlaying{"Music", "menu", 1.0f, true};
};

struct LookupCase {
    const char* Name;
    SoundType Type;
    const char* Clip; // null: the entry's empty clip
};

// AudioPlayersTest already brings the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring a second one.
class SoundClipLookupTest : public AudioPlayersTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(SoundClipLookupTest, FirstEntryOfTheTypeElseTheDefault) {
    // The list has Money twice, Wheel with a null clip and no RankUp, one situation for each row
    // of the table below.
    const AudioClip second{"money_second", WavOfSeconds(1.0f)};
    Build({{SoundType::Button, &_button}, {SoundType::Money, &_money}, {SoundType::Money, &second},
           {SoundType::Wheel, nullptr}});
    const AudioClip* clip = _effects->GetClipByType(GetParam().Type);
    // A null clip is compared as the text "(empty)", so neither side reads a name through a null
    // pointer.
    EXPECT_EQ(clip ? clip->Name() : "(empty)", GetParam().Clip ? GetParam().Clip : "(empty)");

    SoundManager::Play(GetParam().Type, 0.5f, false);
    // An entry with a null clip starts nothing and does not fall back to the default, so only the
    // menu music remains.
    const std::vector<Voice> expected =
        GetParam().Clip ? std::vector<Voice>{_menuPlaying, {"Audio/Sfx", GetParam().Clip, 0.5f}} : std::vector<Voice>{_menuPlaying};
    EXPECT_EQ(Voices(), expected);
}

INSTANTIATE_TEST_SUITE_P(Types, SoundClipLookupTest,
                         ::testing::Values(LookupCase{"Listed", SoundType::Button, "button"},
                                           LookupCase{"TwiceTheFirstWins", SoundType::Money, "money"},
                                           LookupCase{"MissingPlaysTheDefault", SoundType::RankUp, "default"},
                                           LookupCase{"AnEmptyEntryStillWins", SoundType::Wheel, nullptr}),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(AudioPlayersTest, OneShotsOverlapAndASecondLoopReplacesTheFirst) {
    Build();
    SoundManager::Play(SoundType::Button, 1.0f, false);
    SoundManager::Play(SoundType::Button, 0.4f, false);
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    // The loop source holds one clip at a time: money at 0.5 takes the place of the wheel, while
    // both button one-shots keep their own volumes.
    SoundManager::Play(&_money, 0.5f, true);
    EXPECT_EQ(Voices(), (std::vector<Voice>{_menuPlaying,
                                            {"Audio/Sfx", "button", 1.0f},
                                            {"Audio/Sfx", "button", 0.4f},
                                            {"Audio/Loop", "money", 0.5f, true}}));
}

TEST_F(AudioPlayersTest, WithEffectsOffNothingStartsAndSwitchingThemOnStartsNothingByItself) {
    Scores::Instance().SetIsSound(false);
    Build();
    SoundManager::Play(SoundType::Button, 1.0f, false);
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    SoundManager::Play(&_money, 1.0f, false);
    EXPECT_EQ(Voices(), std::vector<Voice>{_menuPlaying});

    Scores::Instance().SetIsSound(true);
    // The three requests made while effects were off are dropped, not kept for later.
    EXPECT_EQ(Voices(), std::vector<Voice>{_menuPlaying});
    SoundManager::Play(&_money, 1.0f, false);
    EXPECT_EQ(Voices(), (std::vector<Voice>{_menuPlaying, {"Audio/Sfx", "money"}}));
}

TEST_F(AudioPlayersTest, StopSoundLoopingStopsOnlyTheLoopAndEffectsOffStopsBoth) {
    Build();
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    SoundManager::Play(SoundType::Money, 0.6f, false);
    SoundManager::StopSoundLooping();
    EXPECT_EQ(Voices(), (std::vector<Voice>{_menuPlaying, {"Audio/Sfx", "money", 0.6f}}));

    // The loop was stopped above, so it is started again to give the switch both a loop and a
    // one-shot to stop.
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    Scores::Instance().SetIsSound(false);
    EXPECT_EQ(Voices(), std::vector<Voice>{_menuPlaying});
}

// Leaves Build aside because the sources must already be sounding before the player exists. There
// is no music in this scene, so the final list can be quite empty.
TEST_F(AudioPlayersTest, AStoredEffectsSwitchThatIsOffStopsBothSourcesAtCreation) {
    _scene.emplace();
    auto* sfx = _scene->CreateObject("Sfx")->AddComponent<engine::AudioSource>();
    auto* loop = _scene->CreateObject("Loop")->AddComponent<engine::AudioSource>();
    loop->SetClip(&_wheel);
    loop->SetLoop(true);
    loop->Play();
    sfx->PlayOneShot(&_money);
    // Makes sure that there is something to stop; otherwise the empty list at the end would prove
    // nothing.
    ASSERT_EQ(Voices().size(), 2u);

    Scores::Instance().SetIsSound(false);
    {
        engine::Scene::BuildScope scope(*_scene);
        auto* effects = _scene->CreateObject("Audio")->AddComponent<SoundController>();
        effects->SetSource(sfx);
        effects->SetLoopSource(loop);
    }
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioPlayersTest, MusicStartsWithTheSceneClipAndLaterRequestsAreServed) {
    Build();
    EXPECT_EQ(Voices(), std::vector<Voice>{_menuPlaying}) << "the creation-time request reached no player";
    SoundManager::PlayMusic(MusicType::Default, 0.8f);
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Music", "theme", 0.8f, true}}));
}

TEST_F(AudioPlayersTest, WithMusicOffPlayMusicOnlySetsClipAndVolumeUntilMusicIsOn) {
    Scores::Instance().SetIsMusic(false);
    Build();
    EXPECT_TRUE(Voices().empty());
    // The request is silent but not lost: switching music on then plays "theme" at 0.8, not the
    // scene's "menu" at 1.0.
    SoundManager::PlayMusic(MusicType::Default, 0.8f);
    EXPECT_TRUE(Voices().empty());
    Scores::Instance().SetIsMusic(true);
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Music", "theme", 0.8f, true}}));
}

TEST_F(AudioPlayersTest, SwitchingMusicOffPausesItAndOnStartsItAgain) {
    Build();
    Scores::Instance().SetIsMusic(false);
    // The voice stays in the list with its last field, paused, set. This differs from a scene
    // built with music off, where no voice exists at all.
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Music", "menu", 1.0f, true, false, true}}));
    Scores::Instance().SetIsMusic(true);
    EXPECT_EQ(Voices(), std::vector<Voice>{_menuPlaying});
}

TEST_F(AudioPlayersTest, MuteSilencesEverythingWithoutStoppingIt) {
    Build();
    SoundManager::Play(SoundType::Wheel, 1.0f, true);
    SoundManager::Play(SoundType::Money, 0.6f, false);
    SoundManager::SetMute(true);
    // Only the fifth field, muted, changes; clips, volumes and loops stay as they were, which lets
    // unmuting give back the same voices.
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Music", "menu", 1.0f, true, true},
                                            {"Audio/Loop", "wheel", 1.0f, true, true},
                                            {"Audio/Sfx", "money", 0.6f, false, true}}));
    // Mute is separate from the player's own switches, so the record must still show both as on.
    EXPECT_TRUE(Scores::Instance().IsSound() && Scores::Instance().IsMusic());

    SoundManager::SetMute(false);
    EXPECT_EQ(Voices(), (std::vector<Voice>{_menuPlaying,
                                            {"Audio/Loop", "wheel", 1.0f, true},
                                            {"Audio/Sfx", "money", 0.6f}}));
}

TEST_F(AudioPlayersTest, VolumeRequestsChangeNothing) {
    Build();
    SoundManager::Play(SoundType::Wheel, 0.9f, true);
    // Taken with the music at 1.0 and the loop at 0.9, values that differ from each volume
    // requested below, so a request that took effect would show.
    const std::vector<Voice> before = Voices();
    SoundManager::SetMusicVolume(0.3f, 1.0f);
    SoundManager::SetMusicVolume(0.2f);
    SoundManager::SetSoundVolume(0.1f);
    EXPECT_EQ(Voices(), before);
}

TEST_F(AudioPlayersTest, DisabledPlayersLeaveTheHub) {
    Build();
    _effects->SetEnabled(false);
    _music->SetEnabled(false);
    // One listener remains on each event with both players disabled, so the expected count is 1,
    // not 0. A player that failed to leave would raise it to 2.
    for (std::size_t count : {SoundManager::PlaySoundAction.ListenerCount(), SoundManager::PlaySoundClipAction.ListenerCount(),
                              SoundManager::MuteAction.ListenerCount(), SoundManager::ToggleEffects.ListenerCount(),
                              SoundManager::StopSoundAction.ListenerCount(), SoundManager::PlayMusicAction.ListenerCount(),
                              SoundManager::ToggleMusic.ListenerCount()})
        EXPECT_EQ(count, 1u);
}

} // namespace
} // namespace UITemplate
