#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"

namespace engine::platform {

// Plays voices through SDL_mixer, each on a channel of its own: one-shots overlap at their own
// volumes, a loop holds its channel until stopped, a muted voice plays on at volume 0. Every
// request also goes to a recording backend, so the audio log reads the same as in tests. Clips
// must outlive the backend (AudioClip::Load keeps them for the whole run).
// The mixer library loads on a thread from the first Update on, and the device opens in the first
// Update after it is in, so neither the load nor the device nor decoding the music lies on the way
// to the first frame. Voices asked for before then wait, taking their stops, pauses, volumes and
// mutes, and start in that Update.
class SdlAudioBackend : public AudioBackend {
public:
    // Never waits. When the device cannot be opened, not even on SDL's silent dummy driver, or
    // the mixer library cannot be loaded, sounds are only recorded, with a log line.
    static std::unique_ptr<AudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId Play(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMute(VoiceId voice, bool mute) override;
    bool IsAlive(VoiceId voice) const override;
    void SetSuspended(bool suspended) override;
    bool Suspended() const override { return _log.Suspended(); }
    void Update() override;

private:
    struct Voice {
        int Channel = -1;
        float Volume = 1.0f;
        bool Muted = false;
    };

    enum class Device { NotOpen, Open, Unavailable };

    // A voice asked for before the device opened, as it stands now.
    struct WaitingVoice {
        VoiceStart Start;
        bool Paused = false;
    };

    SdlAudioBackend() = default;
    // The library and the device; Unavailable, logged, when either is missing.
    static Device OpenDevice();
    // Puts the voice on a free channel; false when it cannot sound.
    bool Start(VoiceId id, const VoiceStart& start, bool paused);
    // The waiting voice, or null.
    WaitingVoice* Waiting(VoiceId voice);
    // The decoded clip, made on first use; null (logged once) when the mixer cannot read it.
    Mix_Chunk* Chunk(const AudioClip& clip);
    void Forget(const AudioClip& clip) override;
    // A channel with nothing on it, adding channels while there is room; -1 when all are busy.
    int FreeChannel();
    // The voice while its channel still sounds it, else null.
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    static void ApplyVolume(const Voice& voice);

    RecordingAudioBackend _log;
    Device _device = Device::NotOpen;
    std::map<VoiceId, WaitingVoice> _waiting;
    std::map<VoiceId, Voice> _voices;
    // The voice that last started on each channel.
    std::vector<VoiceId> _channelOwners;
    std::unordered_map<const AudioClip*, Mix_Chunk*> _chunks;
};

} // namespace engine::platform
