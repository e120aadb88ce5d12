/*
 * Finds the scene's clip holder, registering it if it has not done so itself, and draws a random
 * clip for a right tap.
 */
#include "puzzle/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"

SoundManager* SoundManager::PublicInstance(const engine::Scene& scene) {
    if (SoundManager* registered = Instance()) return registered;
    for (engine::Component* component : scene.ComponentsInSceneOrder()) {
        auto* found = dynamic_cast<SoundManager*>(component);
        if (found && !found->IsDestroyed()) {
            Register(found);
            return found;
        }
    }
    return nullptr;
}

const engine::AudioClip* SoundManager::GetRandomRightSound() const {
    if (ListRightSounds.empty()) return nullptr;
    // The upper bound is exclusive: three clips give an index from 0 to 2.
    return ListRightSounds[engine::Random::Range(0, static_cast<int>(ListRightSounds.size()))];
}
