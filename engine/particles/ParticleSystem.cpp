/*
 * Emits particles into a preallocated array and steps them through their lives. Update, on the
 * frame clock, and Simulate, on a caller's time, both go through Advance, which ages the living
 * first and then emits what the step owes by rate and by burst. The first _count slots of
 * _particles are the live ones; the rest are room for Emit. Choices made at birth draw from
 * _random in a set order, so a seed repeats a run only with the same settings and the same steps.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// Where newly emitted particles go: the object's placement in the simulation space, taken once
// per batch of emissions.
struct EmissionSpace {
    bool World = false;
    bool ScaleShapeOnly = false;
    Matrix4x4 ToWorld = Matrix4x4::Identity;
    Quaternion Rotation = Quaternion::Identity;
    Vector3 Origin;
    Vector3 Scale{1.0f, 1.0f, 1.0f};

    // Under shape scaling the world position is built from origin, rotation and scaled offset
    // instead of the matrix, so the scale reaches the offset but not the speed, which Velocity
    // then only rotates.
    Vector3 Position(Vector3 shape) const {
        if (!World) return ScaleShapeOnly ? Vector3::Scale(shape, Scale) : shape;
        if (!ScaleShapeOnly) return ToWorld.MultiplyPoint3x4(shape);
        return Origin + Rotation * Vector3::Scale(shape, Scale);
    }
    Vector3 Velocity(Vector3 velocity) const {
        if (!World) return velocity;
        return ScaleShapeOnly ? Rotation * velocity : ToWorld.MultiplyVector(velocity);
    }
};

EmissionSpace SpaceOf(const Transform& transform, const ParticleSystem::MainModule& main) {
    EmissionSpace space;
    space.World = main.SimulationSpace == ParticleSimulationSpace::World;
    space.ScaleShapeOnly = main.ScalingMode == ParticleScalingMode::Shape;
    // Local particles under hierarchy scaling use neither matrix nor scale, so the defaults serve
    // and the transform is not read.
    if (!space.World && !space.ScaleShapeOnly) return space;
    space.ToWorld = transform.LocalToWorld();
    space.Rotation = transform.Rotation();
    space.Origin = space.ToWorld.MultiplyPoint3x4(Vector3::Zero);
    space.Scale = transform.LossyScale();
    return space;
}

} // namespace

void ParticleSystem::SetMaxParticles(int count) {
    // The array's size is the maximum itself, hence resize and not reserve. A negative count
    // becomes zero, and Emit then adds nothing. Resizing can move the storage, which leaves
    // earlier LiveParticles spans dangling.
    _particles.resize(static_cast<size_t>(std::max(count, 0)));
    _count = std::min(_count, _particles.size());
}

// Reseeds at once, so a system already playing continues on the new sequence from its next draw.
void ParticleSystem::SetRandomSeed(uint32_t seed) {
    _useAutoRandomSeed = false;
    _randomSeed = seed;
    _random.Seed(seed);
}

void ParticleSystem::Play() {
    // Resuming keeps the clock, the carry and the random sequence. A system that is paused but not
    // playing goes on below and starts from time zero.
    if (_isPlaying && _isPaused) {
        _isPaused = false;
        return;
    }
    _isPaused = false;
    if (_isPlaying) return;
    // The drawn seed is stored, so RandomSeed can tell which one gave this run.
    if (_useAutoRandomSeed) _randomSeed = static_cast<uint32_t>(Random::Range(0, INT_MAX));
    _random.Seed(_randomSeed);
    _isPlaying = true;
    _isEmitting = true;
    _time = 0.0f;
    _emitCarry = 0.0f;
}

void ParticleSystem::Emit(int count) {
    const EmissionSpace space = SpaceOf(GetTransform(), Main);
    // Stops quietly once the array is full; particles that did not fit are not owed to a later
    // step.
    for (int i = 0; i < count && _count < _particles.size(); ++i) {
        constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
        Vector3 shape;
        Vector3 direction;
        switch (Shape.Type) {
        case ParticleShapeType::Point: {
            const float angle = _random.Range(0.0f, TwoPi);
            direction = {std::cos(angle), std::sin(angle), 0.0f};
            break;
        }
        case ParticleShapeType::Circle: {
            const float angle = _random.Range(0.0f, TwoPi);
            direction = {std::cos(angle), std::sin(angle), 0.0f};
            // Uniform over the disc's area, not bunched at the centre.
            shape = direction * (Shape.Radius * std::sqrt(_random.Value()));
            break;
        }
        case ParticleShapeType::Cone: {
            const float spread = _random.Range(-1.0f, 1.0f);
            // One draw sets both lean and starting point, so particles fan out without crossing:
            // with angle 25 and radius 1, a spread of 0.5 starts at x 0.5 and leans 12.5 degrees.
            // The angle is measured from straight up, so sine gives x and cosine y.
            const float angle = spread * Shape.Angle * MathUtil::Deg2Rad;
            direction = {std::sin(angle), std::cos(angle), 0.0f};
            shape = {spread * Shape.Radius, 0.0f, 0.0f};
            break;
        }
        }
        Particle& particle = _particles[_count++];
        particle.Position = space.Position(shape);
        // Each range takes a draw of its own, which keeps speed, lifetime and size independent.
        // Adding or reordering draws changes what a fixed seed produces.
        particle.Velocity = space.Velocity(direction * Main.StartSpeed.Evaluate(_random.Value()));
        particle.StartLifetime = Main.StartLifetime.Evaluate(_random.Value());
        particle.RemainingLifetime = particle.StartLifetime;
        particle.StartSize = Main.StartSize.Evaluate(_random.Value());
        particle.Rotation = Main.StartRotation.Evaluate(_random.Value());
        particle.AngularVelocity = RotationOverLifetime.AngularVelocity.Evaluate(_random.Value());
        particle.StartColor = Main.StartColor;
        particle.RandomSeed = _random.NextBits();
    }
}

void ParticleSystem::Simulate(float dt) {
    // Only the pause flag changes: a system that is not emitting ages its particles here but gains
    // none.
    _isPaused = true;
    Advance(dt);
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const size_t copied = std::min(out.size(), _count);
    std::copy_n(_particles.begin(), copied, out.begin());
    return static_cast<int>(copied);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    _count = std::min(particles.size(), _particles.size());
    std::copy_n(particles.begin(), _count, _particles.begin());
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!ColorOverLifetime.Enabled) return particle.StartColor;
    return particle.StartColor * ColorOverLifetime.Colors.Evaluate(particle.AgeFraction());
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
    if (!SizeOverLifetime.Enabled) return particle.StartSize;
    return particle.StartSize * SizeOverLifetime.Size.Evaluate(particle.AgeFraction());
}

// Not at creation: the settings are written after the component is added.
void ParticleSystem::Start() {
    _hasStarted = true;
    if (Main.PlayOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    if (_hasStarted && Main.PlayOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::Update() {
    // Without the count check, Stop would freeze the live particles where they are.
    if (_isPaused || (!_isPlaying && _count == 0)) return;
    Advance(Time::DeltaTime());
}

void ParticleSystem::Advance(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    // Ageing comes before emission, so particles born in this step keep their full lifetime and
    // stay at their birthplace until the next one.
    AgeParticles(dt);
    if (_isEmitting) EmitOverTime(dt);
    // The natural end of a non-looping run: it counts as playing until its last particle has died.
    if (_isPlaying && !_isEmitting && _count == 0) _isPlaying = false;
}

void ParticleSystem::AgeParticles(float dt) {
    const float fall = Main.Gravity * dt;
    size_t kept = 0;
    for (size_t i = 0; i < _count; ++i) {
        Particle& particle = _particles[i];
        particle.RemainingLifetime -= dt;
        if (particle.RemainingLifetime <= 0.0f) continue;
        // Velocity changes before position, so a step moves by the new speed: from rest with
        // gravity 10 and a step of 0.1, velocity becomes -1 and the particle drops 0.1.
        particle.Velocity.Y -= fall;
        particle.Position += particle.Velocity * dt;
        particle.Rotation += particle.AngularVelocity * dt;
        // Compacting in place keeps the particles in the order they were born.
        if (kept != i) _particles[kept] = particle;
        ++kept;
    }
    _count = kept;
}

void ParticleSystem::EmitOverTime(float dt) {
    // The lower bound keeps the looping pass below finite; a zero duration would never shrink the
    // remaining time.
    const float duration = std::max(Main.Duration, 0.0001f);
    float from = _time;
    float to = _time + dt;
    if (to >= duration && !Main.Looping) {
        to = duration;
        _isEmitting = false;
    }
    if (Emission.Enabled) {
        _emitCarry += Emission.RateOverTime * (to - from);
        // The fraction is carried over, or short steps would emit nothing: at rate 10 and steps of
        // 0.016 each adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        const int due = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(due);
        Emit(due);
    }
    // A long step may cross several passes of a looping duration.
    while (to >= duration && Main.Looping) {
        // With duration 5, a step from 4.9 to 10.3 covers 4.9 to 5, then 0 to 5, and leaves 0 to
        // 0.3 for the call after the loop.
        EmitBurstsIn(from, duration);
        from = 0.0f;
        to -= duration;
    }
    EmitBurstsIn(from, to);
    _time = _isEmitting ? to : duration;
}

void ParticleSystem::EmitBurstsIn(float from, float to) {
    if (!Emission.Enabled) return;
    for (const Burst& burst : Emission.Bursts) {
        // Half-open, so a burst at the start of a pass fires once, in the step that begins there;
        // a non-looping system's last step takes the burst at its very end too.
        const bool atEnd = !Main.Looping && !_isEmitting && burst.Time == to;
        if ((burst.Time >= from && burst.Time < to) || atEnd) Emit(burst.Count);
    }
}

} // namespace engine
