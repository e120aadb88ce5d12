/*
 * Checks the mesh that UIParticleSystem builds from the particles of a ParticleSystem on the same
 * object. Tests mostly place particles by hand with At and SetParticles, so positions, sizes and
 * ages are known, then build a mesh through MeshOf and compare its corners, texture coordinates or
 * vertex count. Setup order matters: the tile sheet and the buffer size are taken at
 * initialisation, while simulation space and scaling mode are read for each mesh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/UIParticleSystem.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Mesh.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;
using UITemplate::UIParticleSystem;

namespace {

class UIParticleSystemTest : public ::testing::Test {
protected:
    // A quiet particle system (it emits nothing by itself) with the UI renderer on top.
    UIParticleSystem* AddEffect(const std::function<void(ParticleSystem&)>& configure = {}) {
        SceneObject* object = ui.AddBox("Effect", nullptr, {540, 960}, {100, 100});
        system = object->AddComponent<ParticleSystem>();
        system->Main.PlayOnAwake = false;
        system->Emission.RateOverTime = 0.0f;
        system->SetMaxParticles(16);
        // Runs before UIParticleSystem is added, because a tile sheet switched on after
        // initialisation is ignored.
        if (configure) configure(*system);
        auto* effect = object->AddComponent<UIParticleSystem>();
        effect->particleTexture = "particle";
        effect->Initialize();
        return effect;
    }

    // Gives the particle a ten-second life; ageFraction is the part already lived, so 0.6 leaves
    // about 4 s.
    static Particle At(Vector2 position, float size, float rotation = 0.0f, float ageFraction = 0.0f) {
        Particle particle;
        particle.Position = {position.X, position.Y, 0.0f};
        particle.StartSize = size;
        particle.Rotation = rotation;
        particle.StartLifetime = 10.0f;
        particle.RemainingLifetime = 10.0f * (1.0f - ageFraction);
        return particle;
    }

    Mesh MeshOf(const UIParticleSystem& effect) {
        Mesh mesh;
        effect.PopulateMesh(mesh);
        return mesh;
    }

    // Reads the opposite corners 0 and 2, giving {left, bottom, right, top} of the sampled area.
    // The mesh must hold at least one quad.
    static std::vector<float> UvRect(const Mesh& mesh) {
        return {mesh.Vertices[0].UV.X, mesh.Vertices[0].UV.Y, mesh.Vertices[2].UV.X, mesh.Vertices[2].UV.Y};
    }

    UiScene ui;
    // Replaced by each AddEffect call, so a test that builds several effects works on the newest
    // one.
    ParticleSystem* system = nullptr;
};

TEST_F(UIParticleSystemTest, AnUnturnedParticleIsASquareAroundItsPosition) {
    UIParticleSystem* effect = AddEffect();
    const Particle particle = At({10, 20}, 8);
    system->SetParticles({&particle, 1});
    const Mesh mesh = MeshOf(*effect);
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    // Size 8 reaches 4 each way from (10, 20): 6 to 14 across, 16 to 24 up. Corners run from
    // bottom left through top left and top right to bottom right.
    const Vector2 expected[4] = {{6, 16}, {6, 24}, {14, 24}, {14, 16}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.Vertices[i].Position, (Vector3{expected[i].X, expected[i].Y, 0.0f})) << "vertex " << i;
    }
    EXPECT_EQ(UvRect(mesh), (std::vector<float>{0, 0, 1, 1}));
    ASSERT_EQ(mesh.Parts.size(), 1u);
    EXPECT_EQ(mesh.Parts[0].Texture, "particle");
    EXPECT_EQ(mesh.Parts[0].Indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
}

TEST_F(UIParticleSystemTest, AQuarterTurnMovesTheFirstCornerToTheTopLeft) {
    UIParticleSystem* effect = AddEffect();
    const Particle particle = At({10, 20}, 8, 90.0f);
    system->SetParticles({&particle, 1});
    const Mesh mesh = MeshOf(*effect);
    ASSERT_EQ(mesh.Vertices.size(), 4u);
    // r = -pi/2: R ~ (0, -h), U ~ (h, 0).
    const Vector2 expected[4] = {{6, 24}, {14, 24}, {14, 16}, {6, 16}};
    // The turned corners come out rounded, so they are compared with a tolerance, unlike the exact
    // check of the unturned case.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.Vertices[i].Position.X, expected[i].X, 1e-4f) << "vertex " << i;
        EXPECT_NEAR(mesh.Vertices[i].Position.Y, expected[i].Y, 1e-4f) << "vertex " << i;
    }
}

// WholeSheet spreads the life over all eight tiles: age 0.6 gives 4.8, so tile 4, which is column
// 0 of the second row, with V from 0.5 to 1. Age 0.1 gives 0.8, so tile 0. SingleRow counts just
// the four columns of its row: 0.5 * 4 = 2 is column 2, with U from 0.5 to 0.75. Rows count
// upwards from V = 0.
TEST_F(UIParticleSystemTest, SheetKindsPickTheirTileOnAFourByTwoSheet) {
    struct Case {
        TextureSheetAnimationType Kind;
        int RowIndex;
        float Age;
        std::vector<float> Rect;
    };
    for (const Case& c : {Case{TextureSheetAnimationType::WholeSheet, 0, 0.6f, {0.0f, 0.5f, 0.25f, 1.0f}},
                          Case{TextureSheetAnimationType::WholeSheet, 0, 0.1f, {0.0f, 0.0f, 0.25f, 0.5f}},
                          Case{TextureSheetAnimationType::SingleRow, 1, 0.5f, {0.5f, 0.5f, 0.75f, 1.0f}}}) {
        UIParticleSystem* effect = AddEffect([&](ParticleSystem& s) {
            s.TextureSheetAnimation = {.Enabled = true, .NumTilesX = 4, .NumTilesY = 2, .Animation = c.Kind,
                                       .RowIndex = c.RowIndex, .CycleCount = 1.0f};
        });
        const Particle particle = At({0, 0}, 8, 0.0f, c.Age);
        system->SetParticles({&particle, 1});
        EXPECT_EQ(UvRect(MeshOf(*effect)), c.Rect);
    }
}

TEST_F(UIParticleSystemTest, ASheetSwitchedOnAfterInitialisationKeepsTheWholeTexture) {
    UIParticleSystem* effect = AddEffect();
    system->TextureSheetAnimation = {.Enabled = true, .NumTilesX = 4, .NumTilesY = 2};
    const Particle particle = At({0, 0}, 8, 0.0f, 0.6f);
    system->SetParticles({&particle, 1});
    EXPECT_EQ(UvRect(MeshOf(*effect)), (std::vector<float>{0, 0, 1, 1}));
}

// Zero radius and zero angle make the cone fire straight along Y. Thirty frames of 1/60 s are half
// a second, which at 60 units per second gives 30, although scaled time stands still. The 10 s
// lifetime keeps the particle alive until it is read.
TEST_F(UIParticleSystemTest, ParticlesKeepMovingWhileTheGameIsStopped) {
    AddEffect([](ParticleSystem& s) {
        s.Main.StartSpeed = 60.0f;
        s.Main.StartLifetime = 10.0f;
        s.Shape.Type = ParticleShapeType::Cone;
        s.Shape.Radius = 0.0f;
        s.Shape.Angle = 0.0f;
    });
    system->Emit(1);
    Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) ui.Scene.Tick(1.0f / 60.0f);
    EXPECT_NEAR(system->LiveParticles()[0].Position.Y, 30.0f, 1e-3f);
}

TEST_F(UIParticleSystemTest, AnInactiveObjectGivesAnEmptyMesh) {
    UIParticleSystem* effect = AddEffect();
    const Particle particle = At({0, 0}, 8);
    system->SetParticles({&particle, 1});
    // The particle is still in the system; switching the object off is what empties the mesh.
    effect->GetSceneObject().SetActive(false);
    EXPECT_TRUE(MeshOf(*effect).Vertices.empty());
}

TEST_F(UIParticleSystemTest, WorldParticlesAreDrawnInTheObjectsSpaceAndShapeScalingUndoesTheCanvasScale) {
    ui.Canvas->ApplyScreenSize(540, 960); // half a pixel per canvas unit
    UIParticleSystem* effect = AddEffect([](ParticleSystem& s) { s.Main.SimulationSpace = ParticleSimulationSpace::World; });
    // The object's centre is at canvas (540, 960), screen (270, 480).
    const Particle particle = At({280, 480}, 4);
    // Ten pixels right of the centre are 20 canvas units, and half the size of 4 puts the left
    // edge at 18.
    system->SetParticles({&particle, 1});
    EXPECT_NEAR(MeshOf(*effect).Vertices[0].Position.X, 20.0f - 2.0f, 1e-3f);

    // Both are set after AddEffect, since initialisation switches the scaling mode to Hierarchy.
    // In Shape mode the offset of 10 is divided by the canvas scale of 0.5, so it lands at 20
    // again.
    system->Main.SimulationSpace = ParticleSimulationSpace::Local;
    system->Main.ScalingMode = ParticleScalingMode::Shape;
    const Particle scaled = At({10, 0}, 4);
    system->SetParticles({&scaled, 1});
    EXPECT_NEAR(MeshOf(*effect).Vertices[0].Position.X, 20.0f - 2.0f, 1e-3f);
}

TEST_F(UIParticleSystemTest, PreparationTakesTheRenderersTextureAndSetsHierarchyScaling) {
    SceneObject* object = ui.AddBox("Effect", nullptr, {540, 960}, {100, 100});
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->Main.ScalingMode = ParticleScalingMode::Shape;
    auto* renderer = object->AddComponent<ParticleSystemRenderer>();
    renderer->SetMaterial(std::make_shared<const Material>(Material{"Sprites/Default", "star"}));
    // Adding the component is enough to prepare it, so the renderer must have its material by now.
    // The texture name is taken over, while the shader is replaced.
    auto* effect = object->AddComponent<UIParticleSystem>();
    EXPECT_EQ(effect->mainTexture(), "star");
    EXPECT_EQ(renderer->GetMaterial()->Shader, "Particles/Alpha Blended");
    EXPECT_EQ(particles->Main.ScalingMode, ParticleScalingMode::Hierarchy);
}

TEST_F(UIParticleSystemTest, WithoutTextureOrSpriteEveryCornerSamplesTheOrigin) {
    // AddEffect is not used here, as it would supply a texture.
    SceneObject* object = ui.AddBox("Effect", nullptr, {540, 960}, {100, 100});
    system = object->AddComponent<ParticleSystem>();
    auto* effect = object->AddComponent<UIParticleSystem>();
    const Particle particle = At({0, 0}, 8);
    system->SetParticles({&particle, 1});
    EXPECT_EQ(effect->mainTexture(), "");
    EXPECT_EQ(UvRect(MeshOf(*effect)), (std::vector<float>{0, 0, 0, 0}));
}

TEST_F(UIParticleSystemTest, WithoutAParticleSystemTheComponentSwitchesItselfOff) {
    SceneObject* object = ui.AddBox("Effect", nullptr, {540, 960}, {100, 100});
    auto* effect = object->AddComponent<UIParticleSystem>();
    EXPECT_FALSE(effect->Enabled());
    EXPECT_TRUE(MeshOf(*effect).Vertices.empty());
}

// The buffer was sized for the 16 particles allowed during AddEffect. Raising the limit to 20
// afterwards lets the system hold more, but the mesh stops at 16 quads, or 64 vertices.
TEST_F(UIParticleSystemTest, MoreParticlesThanTheBufferHoldsDrawsWhatFits) {
    UIParticleSystem* effect = AddEffect();
    system->SetMaxParticles(20);
    std::vector<Particle> many(20, At({0, 0}, 2));
    system->SetParticles(many);
    EXPECT_EQ(MeshOf(*effect).Vertices.size(), 16u * 4u);
}

} // namespace
