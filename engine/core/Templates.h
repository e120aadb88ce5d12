#pragma once

#include <map>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

// Templates registered under resource paths ("Prefabs/Loader"), made into copies on request.
class Templates {
public:
    static void Register(const std::string& path, Template builder) { Registry()[path] = std::move(builder); }
    static const Template* Find(const std::string& path);
    // A copy of the template under the parent, in the parent's scene, or null (with a log line)
    // for an unknown path.
    static SceneObject* Instantiate(const std::string& path, SceneObject* parent);
    // Forgets every registered template; the scene builder registers them again.
    static void Clear() { Registry().clear(); }

private:
    static std::map<std::string, Template>& Registry();
};

} // namespace engine
