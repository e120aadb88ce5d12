#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace UITemplate {

// The waiting loader that screens create from "Prefabs/Loader" while a slow service answers.
// While it exists screen changes are blocked; it can follow a target, tells its owner when its
// time is up, and removes itself one second after that if nobody else does.
class RocketGhostController : public engine::Component {
public:
    // Element to follow, or none; and the element moved onto it.
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::SceneObject> _baseTransform;
    float Timeout = 5.0f;

    bool TimeOut() const { return Timeout <= _currentTime; }
    // Game time since the loader was created.
    float CurrentTime() const { return _currentTime; }

protected:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    float _currentTime = 0.0f;
};

} // namespace UITemplate
