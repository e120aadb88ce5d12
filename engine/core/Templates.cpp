/*
 * Finds template builders by path and hands them to the parent's scene for copying.
 */
#include "engine/core/Templates.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::map<std::string, Template>& Templates::Registry() {
    // Built on first use, so registration from static initializers works in any order.
    static std::map<std::string, Template> registry;
    return registry;
}

const Template* Templates::Find(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : &it->second;
}

SceneObject* Templates::Instantiate(const std::string& path, SceneObject* parent) {
    const Template* builder = Find(path);
    if (!builder) {
        Log::Write("Template not found: " + path);
        return nullptr;
    }
    assert(parent && "a template copy needs a parent to know its scene");
    // Release builds drop the assert, so a null parent returns null here.
    if (!parent) return nullptr;
    return parent->GetScene().Instantiate(*builder, parent);
}

} // namespace engine
