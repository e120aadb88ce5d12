#pragma once

namespace engine {
class SceneObject;
}

// The accessibility window over the settings screen: shapes on cells, the high-contrast colours
// and reduced motion, each a switch; closed by its close control, a tap beside it or the back key.
engine::SceneObject* BuildAccessibilityPopup(engine::SceneObject* canvas);
