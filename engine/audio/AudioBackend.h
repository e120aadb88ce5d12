#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class AudioClip;

// What audio sources play through. A voice is one sounding clip; every voice is independent, so a
// mixer backend gives each its own channel: overlapping one-shots on separate channels, a looping
// clip on one of its own, mute as channel volume 0 while the channel keeps playing.
class AudioBackend {
public:
    using VoiceId = std::uint64_t;
    static constexpr VoiceId NoVoice = 0;

    struct VoiceStart {
        // The path of the source's scene object, for logs.
        std::string Source;
        const AudioClip* Clip = nullptr;
        float Volume = 1.0f;
        bool Loop = false;
        bool Muted = false;
        bool OneShot = false;
    };

    virtual ~AudioBackend() = default;

    // NoVoice when the clip cannot sound at all (it has no data).
    virtual VoiceId Play(const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // 0 to 1.
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetMute(VoiceId voice, bool mute) = 0;
    // While the game is away from the player (its window in the background): every voice holds
    // and voices started meanwhile wait; back again, each voice sounds unless it was paused itself.
    virtual void SetSuspended(bool suspended) = 0;
    virtual bool Suspended() const = 0;
    // Until the voice's clip has ended or it was stopped; paused and muted voices are alive.
    virtual bool IsAlive(VoiceId voice) const = 0;
    // The clip is about to be freed: drop whatever was decoded from it, stopping its voices.
    virtual void Forget(const AudioClip&) {}
    // Once a frame, after it is shown: a backend whose device opens late starts its waiting
    // voices here, off the way to the first frame.
    virtual void Update() {}

    // A RecordingAudioBackend until a backend is installed. Install one before any source plays:
    // voices of the previous backend are forgotten.
    static AudioBackend& Current();
    static void SetCurrent(std::unique_ptr<AudioBackend> backend);
};

} // namespace engine
