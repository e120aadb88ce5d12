/*
 * Does nothing: Describe leaves the JSON it is given unchanged for every object.
 */
#include "app/UiInspector.h"

namespace UiInspector {
void Describe(const engine::SceneObject&, nlohmann::ordered_json&) {}
} // namespace UiInspector
