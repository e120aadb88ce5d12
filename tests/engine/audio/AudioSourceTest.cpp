/*
 * Drives one audio source against a recording backend and compares the voices it reports, in the
 * order they started, with what should be heard. Time moves only through BeginFrame, so clips of
 * one, two and three seconds end at exact points. The source's own clip and its one-shots are
 * separate voices, but volume, mute, pause and stop reach them all. The last test reads the same
 * actions back from the audio log as events.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/audio/AudioTestBackend.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine {
namespace {

using Voice = RecordingAudioBackend::VoiceState;
using Kind = AudioEvent::Kind;

class AudioSourceTest : public ::testing::Test {
protected:
    // The backend is installed before the source is created. AudioBackend owns it, so the fixture
    // keeps only a reference.
    AudioSourceTest() : _backend(testing::InstallRecordingBackend()) {
        _object = _scene.CreateObject("Sfx");
        _source = _object->AddComponent<AudioSource>();
    }
    std::vector<Voice> Voices() const { return _backend.Voices(); }

    // Members are destroyed in reverse order, so the scene and its source go before the clips they
    // point to.
    const AudioClip _tick{"tick", testing::WavOfSeconds(1.0f)};
    const AudioClip _chime{"chime", testing::WavOfSeconds(2.0f)};
    const AudioClip _hum{"hum", testing::WavOfSeconds(3.0f)};
    RecordingAudioBackend& _backend;
    Scene _scene;
    SceneObject* _object;
    AudioSource* _source;
};

TEST_F(AudioSourceTest, OneShotsOverlapEachAtItsOwnVolume) {
    _source->SetVolume(0.5f);
    _source->PlayOneShot(&_tick, 1.0f);
    _source->PlayOneShot(&_tick, 0.6f);
    _source->PlayOneShot(&_chime, 0.2f);
    // A voice sounds at source volume times its own scale: 0.5 times 0.6 is 0.3.
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Sfx", "tick", 0.5f}, {"Sfx", "tick", 0.3f}, {"Sfx", "chime", 0.1f}}));
    EXPECT_FALSE(_source->IsPlaying()) << "one-shots are not the source's own clip";

    _source->SetVolume(1.0f);
    // Running voices follow the new source volume and keep their own scale, so 0.6 returns to 0.6
    // and not to 0.3.
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Sfx", "tick", 1.0f}, {"Sfx", "tick", 0.6f}, {"Sfx", "chime", 0.2f}}));

    // Both one-second ticks have ended by 1.5 s, and the two-second chime is still running.
    Time::BeginFrame(1.5f);
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Sfx", "chime", 0.2f}}));
}

TEST_F(AudioSourceTest, OneLoopAtATimeWhileOneShotsGoOn) {
    _source->SetLoop(true);
    _source->SetClip(&_hum);
    _source->Play();
    _source->PlayOneShot(&_tick);
    _source->SetClip(&_chime);
    _source->SetVolume(0.4f);
    _source->Play();
    // The hum is gone and the tick comes first, having started before the chime. The tick also
    // takes the new volume, though it was started before the change.
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Sfx", "tick", 0.4f}, {"Sfx", "chime", 0.4f, true}}));
    _source->Play();
    EXPECT_EQ(Voices().size(), 2u) << "playing again restarts the loop, not a second copy";

    // Far beyond the chime's two seconds: only the looping voice can still be there.
    Time::BeginFrame(100.0f);
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Sfx", "chime", 0.4f, true}}));
    EXPECT_TRUE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, MuteKeepsEveryVoicePlayingSilently) {
    _source->SetLoop(true);
    _source->SetClip(&_hum);
    _source->Play();
    _source->PlayOneShot(&_tick);
    _source->SetMute(true);
    // Started while muted, so it must begin silent instead of waiting for the next SetMute.
    _source->PlayOneShot(&_chime);
    EXPECT_TRUE(_source->IsPlaying());
    // The last flag marks a voice as muted. The volume stays 1, so unmuting has nothing to
    // recompute.
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Sfx", "hum", 1.0f, true, true},
                                            {"Sfx", "tick", 1.0f, false, true},
                                            {"Sfx", "chime", 1.0f, false, true}}));
    _source->SetMute(false);
    for (const Voice& voice : Voices()) EXPECT_FALSE(voice.Muted) << voice.Clip;
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    _source->SetClip(&_hum);
    _source->Play();
    _source->PlayOneShot(&_tick);
    _source->Stop();
    EXPECT_TRUE(Voices().empty());
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceWhereItIs) {
    _source->SetClip(&_chime);
    _source->Play();
    _source->PlayOneShot(&_tick);
    Time::BeginFrame(0.5f);
    _source->Pause();
    // A paused source does not count as playing, although its voices are still held by the
    // backend.
    EXPECT_FALSE(_source->IsPlaying());
    Time::BeginFrame(10.0f);
    EXPECT_EQ(Voices().size(), 2u) << "paused time does not count";
    for (const Voice& voice : Voices()) EXPECT_TRUE(voice.Paused) << voice.Clip;

    _source->UnPause();
    EXPECT_TRUE(_source->IsPlaying());
    // Playing time is now 0.5 plus 0.6, or 1.1 s: past the tick's end but not the chime's.
    Time::BeginFrame(0.6f);
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Sfx", "chime"}}));
    // At 2.1 s the chime is over as well, and IsPlaying turns false without a call to Stop.
    Time::BeginFrame(1.0f);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayAfterPauseStartsTheClipAgainAndResumesOneShots) {
    _source->SetClip(&_chime);
    _source->Play();
    _source->PlayOneShot(&_tick);
    _source->Pause();
    _source->Play();
    EXPECT_TRUE(_source->IsPlaying());
    // The chime now stands behind the tick, which shows it was started anew, while the tick kept
    // its place and is no longer paused.
    EXPECT_EQ(Voices(), (std::vector<Voice>{{"Sfx", "tick"}, {"Sfx", "chime"}}));
}

TEST_F(AudioSourceTest, ASourceThatIsOffStartsNothingAndDisablingStopsIt) {
    _source->SetClip(&_hum);
    _source->SetLoop(true);
    _source->Play();
    _source->PlayOneShot(&_tick);
    _source->SetEnabled(false);
    EXPECT_TRUE(Voices().empty());

    // Tried in both states that count as off: first with the component disabled, then with the
    // component enabled on an inactive object.
    _source->Play();
    _source->PlayOneShot(&_tick);
    _source->SetEnabled(true);
    _object->SetActive(false);
    _source->Play();
    EXPECT_TRUE(Voices().empty());
}

TEST_F(AudioSourceTest, AClipWithoutDataIsRequestedButNeverSounds) {
    const AudioClip missing("missing");
    _source->SetClip(&missing);
    _source->Play();
    _source->PlayOneShot(&missing);
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_TRUE(Voices().empty());
    // Both requests are still logged, so a missing sound can be traced to the call that asked for
    // it.
    EXPECT_EQ(AudioLog::TakeNew().size(), 2u);
}

TEST_F(AudioSourceTest, TheLogTellsWhatEachVoiceDid) {
    _source->SetLoop(true);
    _source->SetClip(&_hum);
    _source->SetVolume(0.5f);
    _source->Play();
    _source->PlayOneShot(&_tick, 0.6f);
    _source->SetMute(true);
    // Nothing changes here, so no second pair of mute events is expected.
    _source->SetMute(true);
    _source->Pause();
    _source->UnPause();
    _source->SetMute(false);
    _source->SetVolume(1.0f);
    _source->Stop();
    // One action writes an event for each running voice, the clip before the later one-shot. Mute
    // events carry the volume the voice would have, 0.5 and 0.3, and not zero.
    const std::vector<AudioEvent> expected = {
        {"Sfx", Kind::Play, "hum", 0.5f, true},     {"Sfx", Kind::OneShot, "tick", 0.3f, false},
        {"Sfx", Kind::Mute, "hum", 0.5f, true},     {"Sfx", Kind::Mute, "tick", 0.3f, false},
        {"Sfx", Kind::Pause, "hum", 0.5f, true},    {"Sfx", Kind::Pause, "tick", 0.3f, false},
        {"Sfx", Kind::UnPause, "hum", 0.5f, true},  {"Sfx", Kind::UnPause, "tick", 0.3f, false},
        {"Sfx", Kind::UnMute, "hum", 0.5f, true},   {"Sfx", Kind::UnMute, "tick", 0.3f, false},
        {"Sfx", Kind::Volume, "hum", 1.0f, true},   {"Sfx", Kind::Volume, "tick", 0.6f, false},
        {"Sfx", Kind::Stop, "hum", 1.0f, true},     {"Sfx", Kind::Stop, "tick", 0.6f, false}};
    EXPECT_EQ(AudioLog::TakeNew(), expected);
    // TakeNew hands over the events once and leaves the log empty.
    EXPECT_TRUE(AudioLog::TakeNew().empty());
}

} // namespace
} // namespace engine
