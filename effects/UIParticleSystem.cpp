/*
 * Turns the live particles of a particle system into textured quads for the UI mesh. Initialize
 * looks up the system and caches the sheet layout; Update then steps the simulation and marks the
 * mesh dirty, and PopulateMesh reads the particles back and builds the quads. Both do nothing
 * until Initialize has found a system. The frame layout is computed only there, so a later change
 * to the tile counts needs another Initialize call.
 */
#include "effects/UIParticleSystem.h"

#include <cmath>
#include <memory>

#include "engine/math/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"

namespace UITemplate {

namespace {
const std::string ParticleShader = "Particles/Alpha Blended";
constexpr float HalfPi = 1.5707964f;
} // namespace

// Returns a reference to one of the two members, so it follows later changes to that member.
const std::string& UIParticleSystem::mainTexture() const {
    return particleTexture.empty() ? particleSprite : particleTexture;
}

void UIParticleSystem::OnCreate() {
    if (!Initialize()) SetEnabled(false);
}

// May be called again: the lookups and the material swap run once, while the sheet layout and the
// texture rectangle are worked out anew.
bool UIParticleSystem::Initialize() {
    if (!_transform) _transform = &GetTransform();
    if (!_particleSystem) {
        _particleSystem = GetComponent<engine::ParticleSystem>();
        if (!_particleSystem) return false;
        auto* renderer = GetComponent<engine::ParticleSystemRenderer>();
        if (!renderer) renderer = GetSceneObject().AddComponent<engine::ParticleSystemRenderer>();
        // Read before the next step replaces the material. A texture found here overwrites
        // particleTexture and so also wins over particleSprite.
        if (const auto& material = renderer->GetMaterial(); material && material->HasMainTexture())
            particleTexture = *material->MainTexture;
        renderer->SetMaterial(std::make_shared<const engine::Material>(engine::Material{ParticleShader, {}}));
        _particleSystem->Main.ScalingMode = engine::ParticleScalingMode::Hierarchy;
        _particles.clear();
    }
    // Sized to the system's maximum, since PopulateMesh is const and fills this buffer without
    // growing it here.
    if (_particles.empty()) _particles.resize(static_cast<size_t>(_particleSystem->MaxParticles()));
    // Sprites are whole textures here, so a sprite's outer coordinates are the full rectangle.
    if (!particleTexture.empty() || !particleSprite.empty()) _uv = {0.0f, 0.0f, 1.0f, 1.0f};
    _textureSheetAnimation = &_particleSystem->TextureSheetAnimation;
    _textureSheetAnimationFrames = 0;
    _textureSheedAnimationFrameSize = {};
    // Tile counts of zero or less leave the frame count at 0, which avoids the divisions and makes
    // PopulateMesh skip the animation.
    if (_textureSheetAnimation->Enabled && _textureSheetAnimation->NumTilesX > 0 && _textureSheetAnimation->NumTilesY > 0) {
        _textureSheetAnimationFrames = _textureSheetAnimation->NumTilesX * _textureSheetAnimation->NumTilesY;
        _textureSheedAnimationFrameSize = {1.0f / static_cast<float>(_textureSheetAnimation->NumTilesX),
                                           1.0f / static_cast<float>(_textureSheetAnimation->NumTilesY)};
    }
    SetMeshDirty();
    return true;
}

void UIParticleSystem::Update() {
    if (!_particleSystem) return;
    _particleSystem->Simulate(engine::Time::UnscaledDeltaTime());
    // Live particles move every frame; the frame after the last one dies clears them.
    const bool live = _particleSystem->ParticleCount() > 0;
    // When the last particle dies, live is false but _hadParticles is still true, so one more
    // rebuild empties the mesh. From the next frame on both are false and no rebuild is requested.
    if (live || _hadParticles) SetMeshDirty();
    _hadParticles = live;
}

void UIParticleSystem::PopulateMesh(engine::Mesh& mesh) const {
    if (!_particleSystem || !GetSceneObject().ActiveInHierarchy()) return;
    // The buffer can be longer than the number of live particles, so only the first count entries
    // are valid.
    const int count = _particleSystem->GetParticles(_particles);
    if (count == 0) return;

    const auto& main = _particleSystem->Main;
    const bool local = main.SimulationSpace == engine::ParticleSimulationSpace::Local;
    // The mesh is built in this object's space. Locally simulated particles are already in it; the
    // others are converted.
    const engine::Matrix4x4 worldToLocal = local ? engine::Matrix4x4::Identity : _transform->WorldToLocal();
    float shapeScale = 1.0f;
    // Initialize selects Hierarchy, so this branch applies only when the mode is changed
    // afterwards.
    if (main.ScalingMode == engine::ParticleScalingMode::Shape) {
        if (const engine::Canvas* canvas = engine::Canvas::Find(GetSceneObject())) shapeScale = canvas->ScaleFactor();
    }
    const auto& sheet = *_textureSheetAnimation;
    // A sheet switched on after initialisation has no frame layout: its particles keep the
    // unanimated rectangle.
    const bool animated = sheet.Enabled && _textureSheetAnimationFrames > 0;
    const int tilesAcross = std::max(sheet.NumTilesX, 1);
    const std::string& texture = mainTexture();

    for (int i = 0; i < count; ++i) {
        const engine::Particle& particle = _particles[static_cast<size_t>(i)];
        engine::Vector3 position = local ? particle.Position : worldToLocal.MultiplyPoint3x4(particle.Position);
        // Converts degrees to radians and reverses the direction: 90 becomes about -1.5708.
        const float rotation = particle.Rotation * -0.0174532924f;
        const engine::Color color = _particleSystem->CurrentColor(particle);
        const float half = _particleSystem->CurrentSize(particle) * 0.5f;
        position.X /= shapeScale;
        position.Y /= shapeScale;

        float uMin = _uv[0], vMin = _uv[1], uMax = _uv[2], vMax = _uv[3];
        if (animated) {
            float t = particle.AgeFraction() * sheet.CycleCount;
            // Keeps the fraction of the current cycle: age 0.75 with 2 cycles gives 1.5, hence
            // 0.5. On a sheet 4 tiles wide and 2 high, WholeSheet then picks frame 4, which is
            // column 0 of row 1; SingleRow with RowIndex 1 picks 2 + 4 = 6, column 2 of row 1.
            t = engine::MathUtil::Clamp01(t - std::floor(t));
            int frame = 0;
            if (sheet.Animation == engine::TextureSheetAnimationType::WholeSheet)
                frame = engine::MathUtil::ClampToInt(std::floor(t * static_cast<float>(_textureSheetAnimationFrames)));
            else if (sheet.Animation == engine::TextureSheetAnimationType::SingleRow)
                frame = engine::MathUtil::ClampToInt(std::floor(t * static_cast<float>(tilesAcross))) + sheet.RowIndex * tilesAcross;
            // Wraps a row index past the end of the sheet: on that 4 by 2 sheet, row 2 starts at
            // frame 8 and lands on frame 0.
            frame %= _textureSheetAnimationFrames;
            const int column = frame % tilesAcross;
            const int row = frame / tilesAcross;
            uMin = _textureSheedAnimationFrameSize.X * static_cast<float>(column);
            vMin = _textureSheedAnimationFrameSize.Y * static_cast<float>(row);
            uMax = uMin + _textureSheedAnimationFrameSize.X;
            vMax = vMin + _textureSheedAnimationFrameSize.Y;
        }

        const engine::Vector2 p{position.X, position.Y};
        engine::Vector2 corners[4];
        // Spares unrotated particles the sines and cosines. Both branches fill the corners in the
        // same order, which the uvs array below has to match.
        if (rotation == 0.0f) {
            corners[0] = {p.X - half, p.Y - half};
            corners[1] = {p.X - half, p.Y + half};
            corners[2] = {p.X + half, p.Y + half};
            corners[3] = {p.X + half, p.Y - half};
        } else {
            // These are half-edge vectors from the centre, up being right turned a quarter circle.
            // At rotation 0 they would be (half, 0) and (0, half), the offsets used above.
            const engine::Vector2 right = engine::Vector2{std::cos(rotation), std::sin(rotation)} * half;
            const engine::Vector2 up = engine::Vector2{std::cos(rotation + HalfPi), std::sin(rotation + HalfPi)} * half;
            corners[0] = p - right - up;
            corners[1] = p - right + up;
            corners[2] = p + right + up;
            corners[3] = p + right - up;
        }
        const engine::Vector2 uvs[4] = {{uMin, vMin}, {uMin, vMax}, {uMax, vMax}, {uMax, vMin}};
        for (int corner = 0; corner < 4; ++corner) {
            // The quad is scratch space shared by all particles, so each vertex is reset before
            // its fields are set.
            _quad[corner] = engine::Vertex{};
            _quad[corner].Position = {corners[corner].X, corners[corner].Y, 0.0f};
            _quad[corner].Tint = color;
            _quad[corner].UV = uvs[corner];
        }
        mesh.AddQuad(texture, _quad[0], _quad[1], _quad[2], _quad[3]);
    }
}

} // namespace UITemplate
