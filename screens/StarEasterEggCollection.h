#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace UITemplate {

// A hidden treat on the home screen: six quick taps on the star make it spin and burst into
// sparkles. Every half second without a tap forgets one tap.
class StarEasterEggCollection : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;

    void ClickOnStar();
    // Called by the star's "show" animation.
    void ShowParticles();

    int Clicks() const { return _clicks; }

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    engine::Animator* _animator = nullptr;
    float _lastClickTime = 0.0f;
    int32_t _clicks = 0;
};

} // namespace UITemplate
