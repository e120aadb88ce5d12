/*
 * Drives ParticleSystem through a real Scene and checks how many particles exist, where they are
 * and how they look. Each test starts from a system made quiet by AddQuietSystem, switches on just
 * what it needs, and moves time by hand, either with Simulate on the system or with Tick on the
 * scene. The expected numbers can therefore be worked out on paper. Randomness is held still by
 * fixed seeds where positions or speeds depend on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // A system that emits nothing by itself and stands still: the test says what happens.
    ParticleSystem* AddQuietSystem(const char* name = "Particles") {
        SceneObject* object = scene.CreateObject(name);
        auto* system = object->AddComponent<ParticleSystem>();
        system->Main.PlayOnAwake = false;
        system->Main.StartSpeed = 0.0f;
        system->Emission.RateOverTime = 0.0f;
        return system;
    }

    // gtest builds a new fixture for every test, so no objects or particles carry over from one to
    // the next.
    Scene scene;
};

TEST_F(ParticleSystemTest, EmitIsCappedByTheMaximumCount) {
    ParticleSystem* system = AddQuietSystem();
    system->SetMaxParticles(5);
    system->Emit(3);
    // 3 + 4 would be 7; the second call adds only the 2 that still fit.
    system->Emit(4);
    EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    auto emitted = [this](uint32_t seed) {
        ParticleSystem* system = AddQuietSystem();
        // The ranges and the circle give the seed something to decide. With constant values,
        // different seeds could produce equal particles.
        system->Main.StartSpeed = {10.0f, 50.0f};
        system->Main.StartSize = {1.0f, 4.0f};
        system->Shape.Type = ParticleShapeType::Circle;
        // The seed goes in before anything is emitted, and each run has a system of its own, so
        // earlier draws cannot shift the sequence.
        system->SetRandomSeed(seed);
        system->Play();
        system->Emit(10);
        // GetParticles fills the caller's buffer, so the vector needs its full size beforehand.
        std::vector<Particle> out(10);
        system->GetParticles(out);
        return out;
    };
    const auto first = emitted(7), again = emitted(7), other = emitted(8);
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].Position, again[i].Position);
        EXPECT_EQ(first[i].Velocity, again[i].Velocity);
        EXPECT_EQ(first[i].StartSize, again[i].StartSize);
    }
    EXPECT_NE(first[0].Velocity, other[0].Velocity);
}

TEST_F(ParticleSystemTest, RateAndBurstsEmitOnTheSystemsClock) {
    ParticleSystem* system = AddQuietSystem();
    system->Main.Duration = 1.0f;
    system->Main.Looping = true;
    // Much longer than the 1.25 seconds simulated, so no particle dies and the count is the total
    // emitted.
    system->Main.StartLifetime = 100.0f;
    system->Emission.RateOverTime = 10.0f;
    system->Emission.Bursts = {{0.0f, 5}, {0.5f, 3}};
    system->Play();
    system->Simulate(0.25f); // 2 by rate (2.5, the half carried), the burst at 0
    EXPECT_EQ(system->ParticleCount(), 2 + 5);
    system->Simulate(0.5f); // 5 by rate with the carried half, the burst at 0.5
    EXPECT_EQ(system->ParticleCount(), 7 + 5 + 3);
    system->Simulate(0.5f); // wraps: 5 by rate, the burst at 0 of the second pass
    EXPECT_EQ(system->ParticleCount(), 15 + 5 + 5);
    // 0.25 + 0.5 + 0.5 = 1.25, and one pass lasts 1 second.
    EXPECT_FLOAT_EQ(system->SystemTime(), 0.25f);
}

TEST_F(ParticleSystemTest, AOneShotSystemStopsEmittingAndEndsWhenItsParticlesDie) {
    ParticleSystem* system = AddQuietSystem();
    system->Main.Duration = 1.0f;
    system->Main.Looping = false;
    system->Main.StartLifetime = 0.5f;
    system->Emission.Bursts = {{0.0f, 4}};
    system->Play();
    system->Simulate(0.1f);
    EXPECT_EQ(system->ParticleCount(), 4);
    // The clock reaches 1.1, past the duration of 1, and the burst from time 0 has outlived its
    // 0.5 seconds. Both have to happen before the system stops counting as playing.
    system->Simulate(1.0f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesMoveFallTurnAndDieInBirthOrder) {
    ParticleSystem* system = AddQuietSystem();
    system->Main.Gravity = 10.0f;
    std::vector<Particle> born(3);
    for (size_t i = 0; i < born.size(); ++i) {
        born[i].Velocity = {1.0f, 0.0f, 0.0f};
        born[i].AngularVelocity = 90.0f;
        born[i].StartLifetime = 1.0f;
        // Only the middle particle runs out within the 0.5 second step. RandomSeed serves as a
        // name tag, so the order of the survivors can be read off below.
        born[i].RemainingLifetime = i == 1 ? 0.3f : 1.0f;
        born[i].RandomSeed = static_cast<uint32_t>(i);
    }
    system->SetParticles(born);
    // Play was never called; Simulate moves the particles all the same.
    system->Simulate(0.5f);
    ASSERT_EQ(system->ParticleCount(), 2);
    const auto live = system->LiveParticles();
    EXPECT_EQ(live[0].RandomSeed, 0u);
    EXPECT_EQ(live[1].RandomSeed, 2u);
    EXPECT_FLOAT_EQ(live[0].Position.X, 0.5f);
    EXPECT_FLOAT_EQ(live[0].Velocity.Y, -5.0f);
    // Velocity is updated first and the new value moves the particle: -5 * 0.5 = -2.5. Moving
    // before applying gravity would leave Y at 0, and the exact parabola gives -1.25.
    EXPECT_FLOAT_EQ(live[0].Position.Y, -2.5f);
    EXPECT_FLOAT_EQ(live[0].Rotation, 45.0f);
}

TEST_F(ParticleSystemTest, PlayingTheSystemAdvancesOnGameTimeAndSimulateTakesOverTheClock) {
    ParticleSystem* system = AddQuietSystem();
    system->Main.StartLifetime = 10.0f;
    system->Main.StartSpeed = 60.0f;
    system->Shape.Type = ParticleShapeType::Cone;
    // With no angle and no radius the cone is a single point firing straight up, so Y is simply
    // speed times time: 60 * 0.5 = 30.
    system->Shape.Angle = 0.0f;
    system->Shape.Radius = 0.0f;
    system->Play();
    system->Emit(1);
    scene.Tick(0.5f);
    EXPECT_FLOAT_EQ(system->LiveParticles()[0].Position.Y, 30.0f);
    Time::SetTimeScale(0.0f);
    scene.Tick(0.5f);
    EXPECT_FLOAT_EQ(system->LiveParticles()[0].Position.Y, 30.0f);
    // The time scale is still 0 here; Simulate uses the step it is given and adds another 30.
    system->Simulate(0.5f);
    // The scale is global. It has to be back at 1 before the next tick, or the particle would
    // stand still for the wrong reason, and later tests would inherit a stopped clock.
    Time::SetTimeScale(1.0f);
    scene.Tick(0.5f); // paused by Simulate: the game clock no longer drives it
    EXPECT_TRUE(system->IsPaused());
    EXPECT_FLOAT_EQ(system->LiveParticles()[0].Position.Y, 60.0f);
}

TEST_F(ParticleSystemTest, SpaceAndScalingModeDecideWhereParticlesAreBorn) {
    // The object sits at x 100, scaled by 2; a cone without angle emits straight up from its base.
    auto emitOne = [this](ParticleSimulationSpace space, ParticleScalingMode scaling) {
        ParticleSystem* system = AddQuietSystem();
        system->GetTransform().SetAnchoredPosition({100.0f, 0.0f});
        system->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
        system->Main.SimulationSpace = space;
        system->Main.ScalingMode = scaling;
        system->Main.StartSpeed = 1.0f;
        system->Shape.Type = ParticleShapeType::Cone;
        system->Shape.Radius = 1.0f;
        system->Shape.Angle = 0.0f;
        // The same seed picks the same spot on the cone's base in every call, so differences in X
        // come from space and scaling alone.
        system->SetRandomSeed(3);
        system->Emit(1);
        return system->LiveParticles()[0];
    };
    // Local space with Hierarchy scaling stores the spot without the object's position or scale,
    // which makes it the reference for the table.
    const float shapeX = emitOne(ParticleSimulationSpace::Local, ParticleScalingMode::Hierarchy).Position.X;
    // At 0 the scale factors below would have no effect and the comparison would prove nothing.
    ASSERT_NE(shapeX, 0.0f);
    struct Case {
        ParticleSimulationSpace Space;
        ParticleScalingMode Scaling;
        float Origin, ShapeScale, Speed;
    };
    // In local space the object's position stays out of the particle, and only Shape mode doubles
    // the spot. World space adds 100 and doubles the spot in both modes, while the speed doubles
    // only under Hierarchy.
    for (const Case& c : {Case{ParticleSimulationSpace::Local, ParticleScalingMode::Hierarchy, 0.0f, 1.0f, 1.0f},
                          Case{ParticleSimulationSpace::Local, ParticleScalingMode::Shape, 0.0f, 2.0f, 1.0f},
                          Case{ParticleSimulationSpace::World, ParticleScalingMode::Hierarchy, 100.0f, 2.0f, 2.0f},
                          Case{ParticleSimulationSpace::World, ParticleScalingMode::Shape, 100.0f, 2.0f, 1.0f}}) {
        const Particle particle = emitOne(c.Space, c.Scaling);
        EXPECT_NEAR(particle.Position.X, c.Origin + c.ShapeScale * shapeX, 1e-4f);
        EXPECT_NEAR(particle.Velocity.Y, c.Speed, 1e-5f);
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheParticlesAge) {
    ParticleSystem* system = AddQuietSystem();
    system->ColorOverLifetime.Enabled = true;
    system->ColorOverLifetime.Colors = Gradient::Between(Color::White, Color::White.WithAlpha(0.0f));
    system->SizeOverLifetime.Enabled = true;
    system->SizeOverLifetime.Size = AnimationCurve::Linear({{0.0f, 1.0f}, {1.0f, 0.0f}});
    Particle particle;
    particle.StartSize = 8.0f;
    particle.StartColor = Color{1.0f, 0.5f, 0.0f, 1.0f};
    particle.StartLifetime = 2.0f;
    particle.RemainingLifetime = 0.5f;
    // The age is 1 - 0.5 / 2 = 0.75 of the lifetime, where the curve is at 0.25: 8 * 0.25 = 2. The
    // alpha fades by the same factor, and the white gradient leaves red, green and blue alone.
    EXPECT_FLOAT_EQ(system->CurrentSize(particle), 2.0f);
    EXPECT_EQ(system->CurrentColor(particle), (Color{1.0f, 0.5f, 0.0f, 0.25f}));
}

} // namespace
