#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
}

// The driver's view of UI components: texts, colours, opacity, fills, interactable flags, toggles
// and the screen rectangle.
namespace UiReport {
void Describe(const engine::SceneObject& object, nlohmann::ordered_json& out);
}
