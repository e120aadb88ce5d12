#include "engine/anim/AnimationEventReceivers.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

void AnimationEventReceivers::Register(std::string name, std::function<void()> receiver) {
    _receivers[std::move(name)] = std::move(receiver);
}

void AnimationEventReceivers::Dispatch(const AnimationEvent& event, const SceneObject& player) {
    if (event.Callback) {
        event.Callback();
        return;
    }
    const auto it = _receivers.find(event.Function);
    if (it == _receivers.end() || !it->second) {
        if (_reported.insert(event.Function).second)
            Log::Write("Animation event '" + event.Function + "' on '" + player.Path() + "' has no receiver");
        return;
    }
    // A copy, since the receiver may register another under its own name while it runs.
    const auto receiver = it->second;
    receiver();
}

} // namespace engine
