/*
 * Turns calls on the component into requests to the current AudioBackend, keeping only voice ids
 * and the settings behind them. A voice can end without telling the source, so an id is tested
 * with IsAlive before it is used. Stop, Pause, UnPause and SetMute walk the list from LiveVoices,
 * which also forgets ended one-shots; SetVolume goes voice by voice because each one-shot has its
 * own scale.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/math/MathUtil.h"

namespace engine {

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again must not cut off the one playing.
    if (clip == _clip) return;
    AudioBackend& backend = AudioBackend::Current();
    if (backend.IsAlive(_voice)) backend.Stop(_voice);
    _voice = AudioBackend::NoVoice;
    _clip = clip;
}

void AudioSource::SetVolume(float volume) {
    const float clamped = MathUtil::Clamp01(volume);
    if (clamped == _volume) return;
    _volume = clamped;
    AudioBackend& backend = AudioBackend::Current();
    if (backend.IsAlive(_voice)) backend.SetVolume(_voice, _volume);
    for (const OneShot& shot : _oneShots) {
        // The scale is kept apart from the source's volume, so 0.5 at volume 0.4 gives 0.2, and a
        // volume of 0 can be raised again without losing it.
        if (backend.IsAlive(shot.Voice)) backend.SetVolume(shot.Voice, shot.Scale * _volume);
    }
}

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    AudioBackend& backend = AudioBackend::Current();
    for (AudioBackend::VoiceId voice : LiveVoices()) backend.SetMute(voice, mute);
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    AudioBackend& backend = AudioBackend::Current();
    if (backend.IsAlive(_voice)) backend.Stop(_voice);
    _voice = AudioBackend::NoVoice;
    // Runs after the old clip's voice is dropped, so only the one-shots resume and the old clip is
    // not restarted for a moment.
    UnPause();
    _voice = _clip ? backend.Play(StartOf(_clip, _volume, _loop, false)) : AudioBackend::NoVoice;
}

void AudioSource::Stop() {
    AudioBackend& backend = AudioBackend::Current();
    for (AudioBackend::VoiceId voice : LiveVoices()) backend.Stop(voice);
    _voice = AudioBackend::NoVoice;
    _oneShots.clear();
    // A flag left set would make the next Pause return early.
    _paused = false;
}

void AudioSource::Pause() {
    if (_paused) return;
    _paused = true;
    AudioBackend& backend = AudioBackend::Current();
    for (AudioBackend::VoiceId voice : LiveVoices()) backend.Pause(voice);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    AudioBackend& backend = AudioBackend::Current();
    for (AudioBackend::VoiceId voice : LiveVoices()) backend.Resume(voice);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !CanPlay()) return;
    LiveVoices(); // drops the one-shots that have ended
    const float scale = MathUtil::Clamp01(volumeScale);
    const AudioBackend::VoiceId voice = AudioBackend::Current().Play(StartOf(clip, scale * _volume, false, true));
    if (voice != AudioBackend::NoVoice) _oneShots.push_back({voice, scale});
}

bool AudioSource::IsPlaying() const { return !_paused && AudioBackend::Current().IsAlive(_voice); }

void AudioSource::OnDisable() { Stop(); }

// Reads Enabled and the hierarchy instead of IsActiveAndEnabled, so Play already works from
// OnCreate, before the component is live.
bool AudioSource::CanPlay() const {
    return !IsDestroyed() && Enabled() && GetSceneObject().ActiveInHierarchy();
}

AudioBackend::VoiceStart AudioSource::StartOf(const AudioClip* clip, float volume, bool loop, bool oneShot) const {
    return {GetSceneObject().Path(), clip, volume, loop, _mute, oneShot};
}

std::vector<AudioBackend::VoiceId> AudioSource::LiveVoices() {
    const AudioBackend& backend = AudioBackend::Current();
    std::erase_if(_oneShots, [&backend](const OneShot& shot) { return !backend.IsAlive(shot.Voice); });
    std::vector<AudioBackend::VoiceId> voices;
    if (backend.IsAlive(_voice)) voices.push_back(_voice);
    for (const OneShot& shot : _oneShots) voices.push_back(shot.Voice);
    return voices;
}

} // namespace engine
