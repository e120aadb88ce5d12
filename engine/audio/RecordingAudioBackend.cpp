/*
 * Simulates playback by bookkeeping alone: each voice keeps its state, its clip's length and a
 * clock reading, and whether it has ended is worked out on demand from the time played. Calls that
 * change a voice look it up through Find, so an unknown or ended id changes nothing and logs
 * nothing. Ended voices may stay in the map until the next Play sweeps them out.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"

namespace engine {

AudioBackend::VoiceId RecordingAudioBackend::Play(const VoiceStart& start) {
    std::erase_if(_voices, [this](const auto& entry) { return !Alive(entry.second); });
    Voice voice;
    voice.State = {start.Source, start.Clip ? start.Clip->Name() : std::string(), start.Volume, start.Loop,
                   start.Muted, false};
    voice.Duration = start.Clip ? start.Clip->Duration() : 0.0f;
    voice.ResumedAt = Time::RealTime();
    // Logged before the data check, so a request that gets NoVoice still shows up in the log.
    Record(voice, start.OneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play);
    if (!start.Clip || !start.Clip->HasData()) return NoVoice;
    // Ids count up from 1, so they differ from NoVoice and the map's order is the starting order.
    const VoiceId id = _nextId++;
    _voices.emplace(id, std::move(voice));
    return id;
}

void RecordingAudioBackend::Stop(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice) return;
    // Must come before the erase, which destroys what the pointer refers to.
    Record(*voice, AudioEvent::Kind::Stop);
    _voices.erase(id);
}

void RecordingAudioBackend::Pause(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || voice->State.Paused) return;
    // Read before the flag is set, since Played ignores the clock once paused. Resumed at 10 s and
    // paused at 12 s, a new voice stores 2.
    voice->PlayedBefore = Played(*voice);
    voice->State.Paused = true;
    Record(*voice, AudioEvent::Kind::Pause);
}

void RecordingAudioBackend::Resume(VoiceId id) {
    Voice* voice = Find(id);
    if (!voice || !voice->State.Paused) return;
    // The gap is left out: resumed at 20 s, that voice has played 3 s at 21 s.
    voice->ResumedAt = Time::RealTime();
    voice->State.Paused = false;
    Record(*voice, AudioEvent::Kind::UnPause);
}

void RecordingAudioBackend::SetVolume(VoiceId id, float volume) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->State.Volume = volume;
    Record(*voice, AudioEvent::Kind::Volume);
}

void RecordingAudioBackend::SetMute(VoiceId id, bool mute) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->State.Muted = mute;
    Record(*voice, mute ? AudioEvent::Kind::Mute : AudioEvent::Kind::UnMute);
}

bool RecordingAudioBackend::IsPaused(VoiceId id) const {
    const auto found = _voices.find(id);
    return found != _voices.end() && found->second.State.Paused;
}

bool RecordingAudioBackend::IsAlive(VoiceId id) const {
    const auto found = _voices.find(id);
    return found != _voices.end() && Alive(found->second);
}

std::vector<RecordingAudioBackend::VoiceState> RecordingAudioBackend::Voices() const {
    std::vector<VoiceState> live;
    for (const auto& [id, voice] : _voices) {
        if (Alive(voice)) live.push_back(voice.State);
    }
    return live;
}

bool RecordingAudioBackend::Alive(const Voice& voice) const {
    if (voice.State.Loop) return voice.Duration > 0.0f;
    // Strictly less, so a clip without length is over at once.
    return Played(voice) < voice.Duration;
}

double RecordingAudioBackend::Played(const Voice& voice) const {
    if (voice.State.Paused) return voice.PlayedBefore;
    return voice.PlayedBefore + (Time::RealTime() - voice.ResumedAt);
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId id) {
    const auto found = _voices.find(id);
    return found != _voices.end() && Alive(found->second) ? &found->second : nullptr;
}

void RecordingAudioBackend::Record(const Voice& voice, AudioEvent::Kind what) {
    AudioLog::Record({voice.State.Source, what, voice.State.Clip, voice.State.Volume, voice.State.Loop});
}

} // namespace engine
