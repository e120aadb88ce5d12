#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Transform;
}

namespace UITemplate {

// Draws the particle system on the same object inside the UI: one quad per live particle, in UI
// order and canvas units. It advances the simulation itself on real time, so effects keep
// moving while the game is paused.
class UIParticleSystem : public engine::Graphic {
public:
    // Texture names; the texture wins over the sprite.
    std::string particleTexture;
    std::string particleSprite;

    // The texture the quads are drawn with: "" for none.
    const std::string& mainTexture() const;

    // Prepares the buffers, the texture rectangle and the sheet layout; false without a particle
    // system on this object.
    bool Initialize();

    void PopulateMesh(engine::Mesh& mesh) const override;

protected:
    void OnCreate() override;
    void Update() override;

private:
    engine::Transform* _transform = nullptr;
    engine::ParticleSystem* _particleSystem = nullptr;
    // Filled from the system at every mesh build; allocated once, at initialisation.
    mutable std::vector<engine::Particle> _particles;
    mutable std::array<engine::Vertex, 4> _quad{};
    std::array<float, 4> _uv{}; // u min, v min, u max, v max
    const engine::ParticleSystem::TextureSheetAnimationModule* _textureSheetAnimation = nullptr;
    int _textureSheetAnimationFrames = 0;
    engine::Vector2 _textureSheedAnimationFrameSize;
    bool _hadParticles = false;
};

} // namespace UITemplate
