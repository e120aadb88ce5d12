#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/math/Gradient.h"
#include "engine/particles/MinMaxRange.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleRandom.h"

namespace engine {

enum class ParticleSimulationSpace {
    Local, // particles move with the object
    World, // particles stay where they were born when the object moves
};

enum class ParticleScalingMode {
    Hierarchy, // the object's whole world transform, scale included, applies to the particles
    Shape,     // only the emission shape is scaled by the object's world scale; sizes and speeds are not
};

enum class ParticleShapeType {
    Point,  // from the centre, in any direction of the view plane
    Circle, // from inside a circle, outwards
    Cone,   // from a line across the base, fanned up to an angle either side of straight up
};

enum class TextureSheetAnimationType {
    WholeSheet, // every tile in turn, row after row
    SingleRow,  // the tiles of one row
};

// Particles simulated in the view plane (x right, y up) in one array allocated when the maximum
// count is set: emitting, simulating and reading particles allocate nothing.
//
// Playing, the system advances itself by the game's frame time. Simulate advances it by a given
// time instead and pauses its own clock, so whoever calls it drives the system from then on
// (Play hands the clock back).
class ParticleSystem : public Component {
public:
    struct Burst {
        float Time = 0.0f; // seconds into the system's duration
        int Count = 0;
    };

    struct MainModule {
        float Duration = 5.0f;
        bool Looping = true;
        bool PlayOnAwake = true; // plays from its first frame and each time it is enabled again
        MinMaxRange StartLifetime{5.0f};
        MinMaxRange StartSpeed{5.0f};
        MinMaxRange StartSize{1.0f};
        MinMaxRange StartRotation{0.0f}; // degrees
        Color StartColor = Color::White;
        float Gravity = 0.0f; // acceleration towards -y, simulation units per second squared
        ParticleSimulationSpace SimulationSpace = ParticleSimulationSpace::Local;
        ParticleScalingMode ScalingMode = ParticleScalingMode::Hierarchy;
    };

    struct EmissionModule {
        bool Enabled = true;
        float RateOverTime = 10.0f; // particles per second
        std::vector<Burst> Bursts;
    };

    struct ShapeModule {
        ParticleShapeType Type = ParticleShapeType::Point;
        float Radius = 1.0f;
        float Angle = 25.0f; // cone half-angle, degrees
    };

    struct RotationOverLifetimeModule {
        MinMaxRange AngularVelocity{0.0f}; // degrees per second
    };

    struct ColorOverLifetimeModule {
        bool Enabled = false;
        Gradient Colors;
    };

    struct SizeOverLifetimeModule {
        bool Enabled = false;
        AnimationCurve Size; // multiplier over the particle's life, 0 to 1
    };

    struct TextureSheetAnimationModule {
        bool Enabled = false;
        int NumTilesX = 1;
        int NumTilesY = 1;
        TextureSheetAnimationType Animation = TextureSheetAnimationType::WholeSheet;
        int RowIndex = 0;
        float CycleCount = 1.0f;
    };

    MainModule Main;
    EmissionModule Emission;
    ShapeModule Shape;
    RotationOverLifetimeModule RotationOverLifetime;
    ColorOverLifetimeModule ColorOverLifetime;
    SizeOverLifetimeModule SizeOverLifetime;
    TextureSheetAnimationModule TextureSheetAnimation;

    ParticleSystem() { SetMaxParticles(1000); }

    int MaxParticles() const { return static_cast<int>(_particles.size()); }
    // Allocates the particle array; live particles beyond the new count are dropped.
    void SetMaxParticles(int count);

    // With the automatic seed (the default) each Play draws a seed from the process's random
    // numbers; a fixed seed gives the same particles every time it is played.
    bool UseAutoRandomSeed() const { return _useAutoRandomSeed; }
    uint32_t RandomSeed() const { return _randomSeed; }
    void SetRandomSeed(uint32_t seed);

    void Play();
    // Stops emitting; live particles go on to the end of their lives.
    void Stop() { _isEmitting = false; _isPlaying = false; }
    void Clear() { _count = 0; }
    // Emits count particles at once, playing or not, as far as the maximum count allows.
    void Emit(int count);
    // Advances by dt seconds without restarting and pauses the system's own clock.
    void Simulate(float dt);

    bool IsPlaying() const { return _isPlaying; }
    bool IsPaused() const { return _isPaused; }
    bool IsEmitting() const { return _isEmitting; }
    // Seconds into the current pass of the duration.
    float SystemTime() const { return _time; }

    int ParticleCount() const { return static_cast<int>(_count); }
    std::span<const Particle> LiveParticles() const { return {_particles.data(), _count}; }
    // Copies the live particles, as many as fit, and returns how many were copied.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles with these, as many as the maximum count holds.
    void SetParticles(std::span<const Particle> particles);

    Color CurrentColor(const Particle& particle) const;
    float CurrentSize(const Particle& particle) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance(float dt);
    void AgeParticles(float dt);
    void EmitOverTime(float dt);
    void EmitBurstsIn(float from, float to);

    std::vector<Particle> _particles;
    size_t _count = 0;
    ParticleRandom _random;
    uint32_t _randomSeed = 0;
    bool _useAutoRandomSeed = true;
    bool _hasStarted = false;
    bool _isPlaying = false;
    bool _isPaused = false;
    bool _isEmitting = false;
    float _time = 0.0f;
    float _emitCarry = 0.0f;
};

} // namespace engine
