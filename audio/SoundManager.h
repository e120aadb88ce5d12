#pragma once

#include "audio/MusicType.h"
#include "audio/SoundType.h"
#include "engine/core/Event.h"

namespace engine {
class AudioClip;
}

namespace UITemplate {

// The static sound hub: every request becomes an event at once, served by whichever players are
// in the scene. It keeps no volume, mute flag or current music of its own.
class SoundManager {
public:
    static void Play(SoundType sound, float volume, bool loop) { PlaySoundAction.Raise(sound, volume, loop); }
    static void Play(const engine::AudioClip* clip, float volume, bool loop) { PlaySoundClipAction.Raise(clip, volume, loop); }
    static void StopSoundLooping() { StopSoundAction.Raise(); }
    static void PlayMusic(MusicType music, float volume) { PlayMusicAction.Raise(music, volume); }
    static void SetMusicVolume(float volume) { SetMusicVolumeAction.Raise(volume); }
    // Callers pass a fade time, but the volume changes at once.
    static void SetMusicVolume(float volume, float /*runTime*/) { SetMusicVolume(volume); }
    static void SetSoundVolume(float volume) { SetSoundVolumeAction.Raise(volume); }
    static void SetMute(bool mute) { MuteAction.Raise(mute); }
    static void OnToggleMusic(bool state) { ToggleMusic.Raise(state); }
    static void OnToggleEffects(bool state) { ToggleEffects.Raise(state); }

    static inline engine::Event<bool> MuteAction{engine::Event<bool>::WithNoOpListener{}};
    static inline engine::Event<SoundType, float, bool> PlaySoundAction{engine::Event<SoundType, float, bool>::WithNoOpListener{}};
    static inline engine::Event<const engine::AudioClip*, float, bool> PlaySoundClipAction{
        engine::Event<const engine::AudioClip*, float, bool>::WithNoOpListener{}};
    static inline engine::Event<> StopSoundAction{engine::Event<>::WithNoOpListener{}};
    static inline engine::Event<MusicType, float> PlayMusicAction{engine::Event<MusicType, float>::WithNoOpListener{}};
    static inline engine::Event<float> SetMusicVolumeAction{engine::Event<float>::WithNoOpListener{}};
    static inline engine::Event<float> SetSoundVolumeAction{engine::Event<float>::WithNoOpListener{}};
    static inline engine::Event<bool> ToggleMusic{engine::Event<bool>::WithNoOpListener{}};
    static inline engine::Event<bool> ToggleEffects{engine::Event<bool>::WithNoOpListener{}};

    // Every event back to its single do-nothing listener, for tests and a fresh driver session.
    static void ResetProcessState();
};

} // namespace UITemplate
