#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class FocusNavigator;
class SceneObject;
} // namespace engine

namespace UITemplate {

// Gives the focus ring the shape of the control it is on: a circle around a round button, a
// rounded rectangle around the others. Looks again only when the focus moves.
class FocusRingShape : public engine::Component {
public:
    // Set by the scene: the navigator and the ring's two looks, children of its frame.
    engine::FocusNavigator* _navigator = nullptr;
    engine::SceneObject* _round = nullptr;
    engine::SceneObject* _rounded = nullptr;

protected:
    void LateUpdate() override;

private:
    engine::Ref<engine::SceneObject> _shapedFor;
};

} // namespace UITemplate
