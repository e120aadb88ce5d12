/*
 * Counts taps that decay over time and sets the show trigger when the count reaches the threshold.
 * Each tap restarts the timer that LateUpdate advances, and the animation later calls back through
 * the registered receiver to emit the particles.
 */
#include "screens/StarEasterEggCollection.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace UITemplate {

namespace {
constexpr int TapsToShow = 6;
constexpr float SecondsToForgetATap = 0.5f;
constexpr int BurstParticles = 30;
} // namespace

void StarEasterEggCollection::OnCreate() {
    _animator = GetComponent<engine::Animator>();
    if (_animator) _animator->RegisterEventReceiver("ShowParticles", [this] { ShowParticles(); });
}

void StarEasterEggCollection::ClickOnStar() {
    _lastClickTime = 0.0f;
    if (++_clicks < TapsToShow) return;
    _clicks = 0;
    if (_animator) _animator->SetTrigger("show");
}

void StarEasterEggCollection::ShowParticles() {
    if (engine::ParticleSystem* particles = _particleSystem.Get()) particles->Emit(BurstParticles);
}

void StarEasterEggCollection::LateUpdate() {
    if (_lastClickTime > SecondsToForgetATap) {
        // With no taps left the timer stays where it is until the next tap.
        if (_clicks >= 1) {
            // After three taps and then silence the count drops to 2, 1 and 0, with the timer
            // restarted for each step.
            --_clicks;
            _lastClickTime = 0.0f;
        }
    } else {
        _lastClickTime += engine::Time::DeltaTime();
    }
}

} // namespace UITemplate
