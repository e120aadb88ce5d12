#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// The drawing settings of the particle system on the same object. The game draws its particles
// through the UI (UIParticleSystem), which takes its texture from here.
class ParticleSystemRenderer : public Component {
public:
    // Null when none is set.
    const std::shared_ptr<const Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

private:
    std::shared_ptr<const Material> _material;
};

} // namespace engine
