#pragma once

#include <functional>
#include <string>

namespace engine {

// A point of a clip's timeline at which something is called: the event's own callback when it
// has one, else the receiver registered under Function on the component playing the clip. A
// clip shared by several objects names its receivers, since a callback cannot tell them apart.
struct AnimationEvent {
    float Time = 0.0f;
    std::function<void()> Callback{};
    std::string Function{};
};

} // namespace engine
