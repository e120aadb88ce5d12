/*
 * Restores the hub's static events by assigning a newly built one over each, so earlier
 * subscriptions go with the old value.
 */
#include "audio/SoundManager.h"

namespace UITemplate {

namespace {

template <class... Args>
void Renew(engine::Event<Args...>& event) {
    event = engine::Event<Args...>{typename engine::Event<Args...>::WithNoOpListener{}};
}

} // namespace

// A new hub event needs its own line here.
void SoundManager::ResetProcessState() {
    Renew(MuteAction);
    Renew(PlaySoundAction);
    Renew(PlaySoundClipAction);
    Renew(StopSoundAction);
    Renew(PlayMusicAction);
    Renew(SetMusicVolumeAction);
    Renew(SetSoundVolumeAction);
    Renew(ToggleMusic);
    Renew(ToggleEffects);
}

} // namespace UITemplate
