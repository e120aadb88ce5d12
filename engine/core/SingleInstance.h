#pragma once

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

// For scene components of which one instance lives: the first one registers and survives scene
// loads; a later copy destroys its own scene object.
template <class T>
class SingleInstance {
public:
    static T* Instance() { return _instance.Get(); }

    // Call from the component's creation callback; false when this copy must go.
    static bool Register(T* candidate) {
        if (_instance && _instance.Get() != candidate) {
            auto& object = candidate->GetSceneObject();
            object.GetScene().Destroy(&object);
            return false;
        }
        _instance = candidate;
        candidate->GetSceneObject().SetSurvivesSceneLoads(true);
        return true;
    }

private:
    static inline Ref<T> _instance;
};

} // namespace engine
