/*
 * Turns the hub's sound requests into playback on two sources. A request by type is resolved to a
 * clip and then follows the same path as a request by clip, where the effects switch is checked.
 * The handlers are subscribed on enable and removed on disable, so the two lists must stay
 * matched.
 */
#include "audio/SoundController.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "progress/Scores.h"

namespace UITemplate {

const engine::AudioClip* SoundController::GetClipByType(SoundType type) const {
    for (const SoundClip& entry : _clips) {
        if (entry.SoundType == type) return entry.AudioClip;
    }
    return _defaultSound;
}

void SoundController::OnPlaySound(SoundType type, float volume, bool loop) {
    OnPlaySoundClip(GetClipByType(type), volume, loop);
}

// `loop` picks the source. One-shots can overlap, while a new looping clip replaces the one before
// it.
void SoundController::OnPlaySoundClip(const engine::AudioClip* clip, float volume, bool loop) {
    if (!Scores::Instance().IsSound()) return;
    if (!loop) {
        if (_source) _source->PlayOneShot(clip, volume);
        return;
    }
    if (!_loopSource) return;
    _loopSource->SetClip(clip);
    _loopSource->SetVolume(volume);
    _loopSource->Play();
}

void SoundController::OnMute(bool mute) {
    if (_source) _source->SetMute(mute);
    if (_loopSource) _loopSource->SetMute(mute);
}

// Switching on restarts nothing; later requests simply sound again.
void SoundController::OnToggleEffects(bool enable) {
    if (enable) return;
    if (_source) _source->Stop();
    if (_loopSource) _loopSource->Stop();
}

// One-shots are left to play out.
void SoundController::OnStopSound() {
    if (_loopSource) _loopSource->Stop();
}

// With the switch off, silences anything the sources are already playing.
void SoundController::OnCreate() { OnToggleEffects(Scores::Instance().IsSound()); }

void SoundController::OnEnable() {
    SoundManager::PlaySoundAction.Subscribe(this, &SoundController::OnPlaySound);
    SoundManager::PlaySoundClipAction.Subscribe(this, &SoundController::OnPlaySoundClip);
    SoundManager::MuteAction.Subscribe(this, &SoundController::OnMute);
    SoundManager::ToggleEffects.Subscribe(this, &SoundController::OnToggleEffects);
    SoundManager::StopSoundAction.Subscribe(this, &SoundController::OnStopSound);
}

void SoundController::OnDisable() {
    SoundManager::PlaySoundAction.Unsubscribe(this, &SoundController::OnPlaySound);
    SoundManager::PlaySoundClipAction.Unsubscribe(this, &SoundController::OnPlaySoundClip);
    SoundManager::MuteAction.Unsubscribe(this, &SoundController::OnMute);
    SoundManager::ToggleEffects.Unsubscribe(this, &SoundController::OnToggleEffects);
    SoundManager::StopSoundAction.Unsubscribe(this, &SoundController::OnStopSound);
}

} // namespace UITemplate
