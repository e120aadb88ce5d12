#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class SceneObject;
class Scene;
} // namespace engine

// What the driver shows of objects: their flags, place in the tree and what their components show.
namespace SceneReport {
nlohmann::ordered_json Describe(const engine::SceneObject& object);
// Every object, depth first, with its path, flags and component names.
nlohmann::ordered_json Tree(const engine::Scene& scene);
// The class name of a component, without namespaces.
std::string ComponentName(const void* component, const std::type_info& type);
} // namespace SceneReport
