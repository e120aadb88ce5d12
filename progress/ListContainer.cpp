#include "progress/ListContainer.h"

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace UITemplate {

void ClearListContainer(engine::SceneObject& container) {
    const std::vector<engine::SceneObject*> children = container.Children();
    for (engine::SceneObject* child : children) {
        if (child->Name() == container.Name()) continue;
        // Off at once, so a list filled again in this frame lays out only its new entries.
        child->SetActive(false);
        container.GetScene().Destroy(child);
    }
}

} // namespace UITemplate
