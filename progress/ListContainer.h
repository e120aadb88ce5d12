#pragma once

namespace engine {
class SceneObject;
}

namespace UITemplate {

// The list screens' shared clean-up: destroys every element inside the container except those
// named like the container itself (a fixed header row, say). They leave the layout at once.
void ClearListContainer(engine::SceneObject& container);

} // namespace UITemplate
