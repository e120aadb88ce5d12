#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioEvent.h"

namespace engine {

// Plays nothing and records every request in the AudioLog. Voices end when their clip's length
// has passed on the real-time clock (paused time does not count); looping voices never end.
class RecordingAudioBackend : public AudioBackend {
public:
    struct VoiceState {
        std::string Source;
        std::string Clip;
        float Volume = 1.0f;
        bool Loop = false;
        bool Muted = false;
        bool Paused = false;

        bool operator==(const VoiceState&) const = default;
    };

    VoiceId Play(const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetMute(VoiceId voice, bool mute) override;
    bool IsAlive(VoiceId voice) const override;
    void SetSuspended(bool suspended) override { _suspended = suspended; }
    bool Suspended() const override { return _suspended; }
    // Whether the live voice was paused by its source.
    bool IsPaused(VoiceId voice) const;

    // The live voices, in the order they started.
    std::vector<VoiceState> Voices() const;

private:
    struct Voice {
        VoiceState State;
        float Duration = 0.0f;
        // Seconds played before the latest resume, and the real time of that resume.
        double PlayedBefore = 0.0;
        double ResumedAt = 0.0;
    };

    bool Alive(const Voice& voice) const;
    double Played(const Voice& voice) const;
    // The live voice, or null.
    Voice* Find(VoiceId id);
    static void Record(const Voice& voice, AudioEvent::Kind what);

    std::map<VoiceId, Voice> _voices;
    VoiceId _nextId = 1;
    bool _suspended = false;
};

} // namespace engine
