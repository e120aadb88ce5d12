#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "effects/UIParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"

namespace {

// A still frame of a UI particle effect with 200 live particles: the simulation step and the
// quads, as the UI particle component does them every frame. The counter shows the heap
// allocations per frame, which must be 0. The drawn frame around it (the renderer's own mesh)
// is measured by the frame benchmarks.
void BM_ParticleStillFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::Scene scene;
    engine::SceneObject* root = scene.CreateObject("Canvas");
    root->AddComponent<engine::Canvas>()->ApplyScreenSize(1080, 1920);
    engine::SceneObject* object = scene.CreateObject("Effect", root);
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->SetMaxParticles(256);
    particles->Main.PlayOnAwake = false;
    particles->Main.StartLifetime = 1.0e6f; // nobody dies, nobody is born: a still count
    particles->Main.StartSpeed = {20.0f, 200.0f};
    particles->Main.StartRotation = {0.0f, 360.0f};
    particles->RotationOverLifetime.AngularVelocity = {-90.0f, 90.0f};
    particles->Main.Gravity = 50.0f;
    particles->Shape.Type = engine::ParticleShapeType::Circle;
    particles->Shape.Radius = 100.0f;
    particles->ColorOverLifetime.Enabled = true;
    particles->ColorOverLifetime.Colors = engine::Gradient::Between(engine::Color::White, engine::Color::Clear);
    particles->TextureSheetAnimation = {.Enabled = true, .NumTilesX = 4, .NumTilesY = 2};
    particles->SetRandomSeed(1);
    particles->Emit(200);
    auto* effect = object->AddComponent<UITemplate::UIParticleSystem>();
    effect->particleTexture = "star";

    engine::Mesh mesh;
    auto frame = [&] {
        particles->Simulate(1.0f / 60.0f);
        // As a graphic rebuilds its mesh.
        mesh.Clear();
        effect->PopulateMesh(mesh);
    };
    // The second fill sets up the mesh's kept storage.
    frame();
    frame();
    const uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        frame();
        benchmark::DoNotOptimize(mesh.Vertices.data());
    }
    const uint64_t allocated = AllocationCounter::Count() - before;
    state.counters["live"] = static_cast<double>(particles->ParticleCount());
    state.counters["allocsPerFrame"] =
        static_cast<double>(allocated) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (allocated != 0) state.SkipWithError("a still particle frame allocated");
}
BENCHMARK(BM_ParticleStillFrame);

} // namespace
