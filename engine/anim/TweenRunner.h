#pragma once

#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"

namespace engine {

class Scene;

// Runs the tweens of one scene in its update. It lives on a root object of its own, which
// Tweens creates on first use.
class TweenRunner : public Component {
public:
    // The scene's runner, created if it has none.
    static TweenRunner& Of(Scene& scene);
    // Null when the scene has none.
    static TweenRunner* Find(const Scene& scene);

    void Add(Tween tween) { _tweens.push_back(std::move(tween)); }
    // Drops every tween that drives the object, without their completion callbacks.
    void Cancel(const SceneObject& target);
    bool IsTweening(const SceneObject& target) const;

protected:
    void Update() override;

private:
    std::vector<Tween> _tweens;
};

} // namespace engine
