#pragma once

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace UITemplate {

// The packs screen: one entry per level pack while the screen is shown.
class PackagesManager : public engine::Component {
public:
    engine::Template _packageTemplate;
    engine::SceneObject* _packages = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace UITemplate
