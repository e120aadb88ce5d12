#pragma once

#include <vector>

#include "audio/MusicClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UITemplate {

// Serves the hub's music requests on one source. Music starts only while the player record's
// music switch is on; switching it off pauses the music.
class MusicController : public engine::Component {
public:
    // Scene set-up.
    void SetDefaultMusic(const engine::AudioClip* clip) { _defaultMusic = clip; }
    void SetClips(std::vector<MusicClip> clips) { _clips = std::move(clips); }
    void SetSource(engine::AudioSource* source) { _source = source; }

    // The first entry of the type, even with an empty clip; the default music when none matches.
    const engine::AudioClip* GetClipByType(MusicType type) const;

    void OnPlayMusic(MusicType type, float volume);
    void OnMute(bool mute);
    void OnToggleMusic(bool enable);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const engine::AudioClip* _defaultMusic = nullptr;
    std::vector<MusicClip> _clips;
    engine::Ref<engine::AudioSource> _source;
};

} // namespace UITemplate
