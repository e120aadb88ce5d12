#pragma once

#include "engine/core/Component.h"
#include "engine/math/MathUtil.h"

namespace engine {

class SceneObject;

// Fades, disables or lets clicks through a whole subtree at once. Groups nest: alphas multiply
// and the flags must hold on every enabled group from the object up to the root.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = MathUtil::Clamp01(alpha); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    static float EffectiveAlpha(const SceneObject& object);
    static bool IsInteractable(const SceneObject& object);
    static bool BlocksRaycastsAt(const SceneObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace engine
