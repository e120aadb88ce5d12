#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class AudioClip;
class Scene;
} // namespace engine

// The puzzle's own clips, set by the scene. It plays nothing itself: the puzzle hands the clips
// to the sound hub (UITemplate::SoundManager).
class SoundManager : public engine::Component, public engine::SingleInstance<SoundManager> {
public:
    const engine::AudioClip* IncorrectClick = nullptr;
    const engine::AudioClip* GameOverSound = nullptr;
    // Each of the countdown's last seconds, and its end.
    const engine::AudioClip* CountdownTickSound = nullptr;
    const engine::AudioClip* TimesUpSound = nullptr;
    // The end-of-game screen's celebration of a new best score.
    const engine::AudioClip* NewBestSound = nullptr;
    // One of them, drawn at random, plays on each right tap; the scene gives at least one.
    std::vector<const engine::AudioClip*> ListRightSounds;

    // The registered instance; without a live one, the first live one in the scene registers.
    static SoundManager* PublicInstance(const engine::Scene& scene);
    // A right clip drawn uniformly; null when the list is empty.
    const engine::AudioClip* GetRandomRightSound() const;

protected:
    void OnCreate() override { Register(this); }
};
