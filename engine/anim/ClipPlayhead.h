#pragma once

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEventReceivers.h"

namespace engine {

class Component;
class SceneObject;

// One clip playing on an object: the time into the play, the events it passes and the pose it
// writes. Shared by the animator's states and the legacy clip player.
class ClipPlayhead {
public:
    // From the clip's beginning. A looping play wraps; any other holds the last frame at the end.
    // Null plays nothing.
    void Start(std::shared_ptr<const AnimationClip> clip, bool looping);

    const AnimationClip* Clip() const { return _clip.get(); }
    // Passes through the clip: 1 at the end of the first, and on past it. Without a clip or with
    // a clip of no length the play counts as through at once: 1 on starting, on by the seconds.
    float NormalizedTime() const;

    // Moves on by `seconds` and calls the events passed, in timeline order, through the player's
    // receivers; an event at the clip's start is passed by the first advance. False when an
    // event destroyed the player or restarted this play: the caller then does nothing more.
    bool Advance(double seconds, AnimationEventReceivers& receivers, const Component& player);
    // Writes the pose at the current time. The first call after a start logs missing targets.
    void Apply(SceneObject& root);

private:
    std::shared_ptr<const AnimationClip> _clip;
    bool _looping = false;
    double _time = 0.0;
    bool _advanced = false;
    bool _targetsChecked = false;
    unsigned _starts = 0;
};

} // namespace engine
