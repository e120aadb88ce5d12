#include "audio/MusicController.h"

#include "audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "progress/Scores.h"

namespace UITemplate {

const engine::AudioClip* MusicController::GetClipByType(MusicType type) const {
    for (const MusicClip& entry : _clips) {
        if (entry.MusicType == type) return entry.AudioClip;
    }
    return _defaultMusic;
}

void MusicController::OnPlayMusic(MusicType type, float volume) {
    if (!_source) return;
    _source->SetClip(GetClipByType(type));
    _source->SetVolume(volume);
    if (Scores::Instance().IsMusic()) _source->Play();
}

void MusicController::OnMute(bool mute) {
    if (_source) _source->SetMute(mute);
}

void MusicController::OnToggleMusic(bool enable) {
    if (!_source) return;
    if (enable) _source->Play();
    else _source->Pause();
}

// The hub request reaches no player yet (this one joins when enabled, right after), so what
// sounds at start is the clip the scene put on the source.
void MusicController::OnCreate() {
    OnToggleMusic(Scores::Instance().IsMusic());
    SoundManager::PlayMusic(MusicType::Default, 1.0f);
}

void MusicController::OnEnable() {
    SoundManager::PlayMusicAction.Subscribe(this, &MusicController::OnPlayMusic);
    SoundManager::MuteAction.Subscribe(this, &MusicController::OnMute);
    SoundManager::ToggleMusic.Subscribe(this, &MusicController::OnToggleMusic);
}

void MusicController::OnDisable() {
    SoundManager::PlayMusicAction.Unsubscribe(this, &MusicController::OnPlayMusic);
    SoundManager::MuteAction.Unsubscribe(this, &MusicController::OnMute);
    SoundManager::ToggleMusic.Unsubscribe(this, &MusicController::OnToggleMusic);
}

} // namespace UITemplate
