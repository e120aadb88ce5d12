#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class SceneObject;

// The named operations that clip events call on the component playing them.
class AnimationEventReceivers {
public:
    // A receiver of the same name is replaced.
    void Register(std::string name, std::function<void()> receiver);

    // Calls the event's own callback, else the receiver it names. A name nobody registered is
    // logged once, with the object playing the clip.
    void Dispatch(const AnimationEvent& event, const SceneObject& player);

private:
    std::map<std::string, std::function<void()>, std::less<>> _receivers;
    std::set<std::string, std::less<>> _reported;
};

} // namespace engine
