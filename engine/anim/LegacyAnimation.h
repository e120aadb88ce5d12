#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEventReceivers.h"
#include "engine/anim/ClipPlayhead.h"
#include "engine/core/Component.h"

namespace engine {

enum class WrapMode {
    Once,         // plays to the end, writes the last frame and stops
    Loop,         // wraps from the end to the beginning
    ClampForever, // holds the last frame and goes on playing until stopped
};

// The simple clip player: named clips, one playing at a time, in game time, each with its own
// wrap mode (the clip's own loop flag does not apply here). Like the animator it advances and
// writes the pose in the after-update phase, and clip events call its receivers.
class LegacyAnimation : public Component {
public:
    // Under the clip's name; a clip of the same name is replaced.
    void AddClip(std::shared_ptr<const AnimationClip> clip, WrapMode wrapMode = WrapMode::Once);

    // Starts the named clip from its beginning; false (and logged) when there is none.
    bool Play(std::string_view name);
    // The pose stays as it is.
    void Stop() { _playing = false; }

    bool IsPlaying() const { return _playing; }
    bool IsPlaying(std::string_view name) const;

    // The operation that clip events naming `name` call.
    void RegisterEventReceiver(std::string name, std::function<void()> receiver);

protected:
    void LateUpdate() override;

private:
    struct Entry {
        std::shared_ptr<const AnimationClip> Clip;
        WrapMode Mode;
    };

    std::vector<Entry> _clips;
    WrapMode _playingMode = WrapMode::Once;
    bool _playing = false;
    ClipPlayhead _playhead;
    AnimationEventReceivers _receivers;
};

} // namespace engine
