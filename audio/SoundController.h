#pragma once

#include <vector>

#include "audio/SoundClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UITemplate {

// Serves the hub's effect requests: one-shots overlapping on one source, one looping effect on
// another. Effects sound only while the player record's effects switch is on.
class SoundController : public engine::Component {
public:
    // Scene set-up.
    void SetDefaultSound(const engine::AudioClip* clip) { _defaultSound = clip; }
    void SetClips(std::vector<SoundClip> clips) { _clips = std::move(clips); }
    void SetSource(engine::AudioSource* source) { _source = source; }
    void SetLoopSource(engine::AudioSource* source) { _loopSource = source; }

    // The first entry of the type, even with an empty clip; the default sound when none matches.
    const engine::AudioClip* GetClipByType(SoundType type) const;

    void OnPlaySound(SoundType type, float volume, bool loop);
    void OnPlaySoundClip(const engine::AudioClip* clip, float volume, bool loop);
    void OnMute(bool mute);
    void OnToggleEffects(bool enable);
    void OnStopSound();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const engine::AudioClip* _defaultSound = nullptr;
    std::vector<SoundClip> _clips;
    engine::Ref<engine::AudioSource> _source;
    engine::Ref<engine::AudioSource> _loopSource;
};

} // namespace UITemplate
