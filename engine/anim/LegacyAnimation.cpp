/*
 * Plays one clip at a time from a list keyed by clip name. Play hands the chosen clip to the
 * playhead, and each LateUpdate advances it, lets its events call the receivers and then writes
 * the pose. The playing flag gates all of this, so stopping only clears the flag.
 */
#include "engine/anim/LegacyAnimation.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void LegacyAnimation::AddClip(std::shared_ptr<const AnimationClip> clip, WrapMode wrapMode) {
    assert(clip && "a legacy animation needs a clip to add");
    if (!clip) return;
    auto same = std::find_if(_clips.begin(), _clips.end(), [&](const Entry& e) { return e.Clip->Name() == clip->Name(); });
    // A replaced clip that is playing plays on, since the playhead shares ownership of it; the new
    // one is heard of at the next Play.
    if (same != _clips.end()) {
        *same = {std::move(clip), wrapMode};
    } else {
        _clips.push_back({std::move(clip), wrapMode});
    }
}

bool LegacyAnimation::Play(std::string_view name) {
    auto entry = std::find_if(_clips.begin(), _clips.end(), [&](const Entry& e) { return e.Clip->Name() == name; });
    if (entry == _clips.end()) {
        Log::Write("Legacy animation on '" + GetSceneObject().Path() + "': no clip '" + std::string(name) + "'");
        return false;
    }
    _playingMode = entry->Mode;
    _playing = true;
    _playhead.Start(entry->Clip, entry->Mode == WrapMode::Loop);
    return true;
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    return _playing && _playhead.Clip() && _playhead.Clip()->Name() == name;
}

void LegacyAnimation::RegisterEventReceiver(std::string name, std::function<void()> receiver) {
    _receivers.Register(std::move(name), std::move(receiver));
}

void LegacyAnimation::LateUpdate() {
    if (!_playing) return;
    // After false this component may be destroyed, so no member may be touched.
    if (!_playhead.Advance(Time::DeltaTime(), _receivers, *this)) return;
    // An event may have stopped the play; the pose then stays as it is.
    if (!_playing) return;
    // Apply still runs after the flag is cleared, which writes the last frame.
    if (_playingMode == WrapMode::Once && _playhead.NormalizedTime() >= 1.0f) _playing = false;
    _playhead.Apply(GetSceneObject());
}

} // namespace engine
