#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"

namespace engine {

void ClipPlayhead::Start(std::shared_ptr<const AnimationClip> clip, bool looping) {
    _clip = std::move(clip);
    _looping = looping;
    _time = 0.0;
    _advanced = false;
    _targetsChecked = false;
    ++_starts;
}

float ClipPlayhead::NormalizedTime() const {
    if (!_clip || _clip->Length() <= 0.0f) return 1.0f + static_cast<float>(_time);
    return static_cast<float>(_time / _clip->Length());
}

bool ClipPlayhead::Advance(double seconds, AnimationEventReceivers& receivers, const Component& player) {
    const double from = _time;
    _time += std::max(0.0, seconds);
    const bool first = !_advanced;
    _advanced = true;
    if (!_clip) return true;
    const Ref<const Component> alive(&player);
    const unsigned starts = _starts;
    for (const AnimationEvent& event : _clip->EventsCrossed(from, _time, _looping, first)) {
        receivers.Dispatch(event, player.GetSceneObject());
        if (!alive || _starts != starts) return false;
    }
    return true;
}

void ClipPlayhead::Apply(SceneObject& root) {
    if (!_clip) return;
    if (!_targetsChecked) {
        // Checked here rather than at the start: the object's children may still be under
        // construction when its controller is assigned.
        _clip->ReportMissingTargets(root);
        _targetsChecked = true;
    }
    const double length = _clip->Length();
    // Wrapped in double: the play time of a long-running loop is past float's fine steps.
    const double time = _looping && length > 0.0 ? std::fmod(_time, length) : std::min(_time, length);
    _clip->Sample(root, static_cast<float>(time));
}

} // namespace engine
