#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

void ContentSizeFitter::Fit() {
    const auto* group = GetComponent<LayoutGroup>();
    if (!group || !group->IsActiveAndEnabled()) return;
    Transform& transform = GetTransform();
    const Vector2 parentSize = transform.ParentRect().Size();
    Vector2 sizeDelta = transform.SizeDelta();
    // The size delta is what the rect adds to the stretch of its anchors.
    if (_horizontalFit == FitMode::PreferredSize)
        sizeDelta.X = group->PreferredSize(0) - parentSize.X * (transform.AnchorMax().X - transform.AnchorMin().X);
    if (_verticalFit == FitMode::PreferredSize)
        sizeDelta.Y = group->PreferredSize(1) - parentSize.Y * (transform.AnchorMax().Y - transform.AnchorMin().Y);
    transform.SetSizeDelta(sizeDelta);
}

} // namespace engine
