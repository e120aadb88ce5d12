#include "engine/anim/TweenRunner.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

TweenRunner& TweenRunner::Of(Scene& scene) {
    if (TweenRunner* runner = Find(scene)) return *runner;
    return *scene.CreateObject("TweenRunner")->AddComponent<TweenRunner>();
}

TweenRunner* TweenRunner::Find(const Scene& scene) {
    for (SceneObject* root : scene.Roots()) {
        if (auto* runner = root->GetComponent<TweenRunner>()) return runner;
    }
    return nullptr;
}

void TweenRunner::Cancel(const SceneObject& target) {
    std::erase_if(_tweens, [&](const Tween& t) { return t.Drives(target); });
}

bool TweenRunner::IsTweening(const SceneObject& target) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const Tween& t) { return t.Drives(target); });
}

void TweenRunner::Update() {
    // Completion callbacks run after the pass, so the tweens they start or cancel do not touch
    // the list being walked; tweens they start move from the next frame.
    std::vector<std::function<void()>> completions;
    std::erase_if(_tweens, [&](Tween& tween) {
        switch (tween.Advance()) {
        case Tween::Step::Running: return false;
        case Tween::Step::Finished:
            if (auto done = tween.TakeCompletion()) completions.push_back(std::move(done));
            return true;
        case Tween::Step::TargetGone: return true;
        }
        return true;
    });
    for (auto& done : completions) done();
}

} // namespace engine
