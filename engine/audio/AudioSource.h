#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays its own clip (once or looping) and any number of overlapping one-shots, each one-shot at
// its own volume. A muted source keeps playing silently. Disabling the source stops it, and a
// disabled source or one on an inactive object does not start anything.
class AudioSource : public Component {
public:
    const AudioClip* Clip() const { return _clip; }
    // A different clip stops the one playing; the new one sounds from the next Play.
    void SetClip(const AudioClip* clip);
    float Volume() const { return _volume; }
    // 0 to 1; scales the playing one-shots too.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    // Takes effect from the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // Starts the clip from the beginning, replacing the source's own clip if it is playing;
    // one-shots go on. A paused source is resumed first.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are, until UnPause or Play.
    void Pause();
    void UnPause();
    // Plays the clip once over whatever is playing, at volumeScale (0 to 1) times Volume.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    // Whether the source's own clip is sounding (muted counts, paused does not).
    bool IsPlaying() const;

protected:
    void OnDisable() override;

private:
    struct OneShot {
        AudioBackend::VoiceId Voice;
        float Scale;
    };

    bool CanPlay() const;
    AudioBackend::VoiceStart StartOf(const AudioClip* clip, float volume, bool loop, bool oneShot) const;
    // Every live voice of this source: its own clip first, then the one-shots.
    std::vector<AudioBackend::VoiceId> LiveVoices();

    const AudioClip* _clip = nullptr;
    float _volume = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _paused = false;
    AudioBackend::VoiceId _voice = AudioBackend::NoVoice;
    std::vector<OneShot> _oneShots;
};

} // namespace engine
