#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace UITemplate {

// Makes a copy of a template the first time its object is enabled for this player, and never
// again: a flag under the store key remembers it. The copy is made in the next update, once the
// scene is built and the screen is in place, so that it lands on top of everything. A condition,
// when set, must hold then; when it does not, the chance is spent all the same.
class ShowOnceOnEnable : public engine::Component {
public:
    // Set by the scene.
    std::string _storeKey;
    engine::Template _template;
    engine::Ref<engine::SceneObject> _parent;
    std::function<bool()> _condition;
    // Real seconds to wait after enabling, so that an entrance can play first.
    float _delaySeconds = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _pending = false;
    float _waited = 0.0f;
};

} // namespace UITemplate
