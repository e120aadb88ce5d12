/*
 * Describes scene objects as JSON, either one object in detail or the whole scene as a flat list.
 * Both forms share ComponentNames, which turns each live component's runtime type into a short
 * class name, and the detailed form lets UiReport add its keys to the same JSON object.
 */
#include "app/SceneReport.h"

#include <cxxabi.h>

#include <memory>
#include <typeinfo>

#include "app/UiReport.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

namespace SceneReport {

namespace {

using Json = nlohmann::ordered_json;

Json Vector(engine::Vector3 v) { return Json::array({v.X, v.Y, v.Z}); }

// Components already marked as destroyed may still be in the object's list, so they are skipped
// here.
Json ComponentNames(const engine::SceneObject& object) {
    Json names = Json::array();
    for (const auto& c : object.Components()) {
        // typeid needs the object itself to find its runtime class; applied to the pointer, it
        // would name the pointer type for every component.
        const engine::Component& component = *c;
        if (!component.IsDestroyed()) names.push_back(ComponentName(c.get(), typeid(component)));
    }
    return names;
}

// A parent is added before its children, and each subtree is finished before the next sibling. The
// nesting shows only in the paths, as the list itself is flat.
void AddTree(const engine::SceneObject& object, Json& out) {
    out.push_back(Json{{"path", object.Path()},
                       {"activeSelf", object.ActiveSelf()},
                       {"activeInHierarchy", object.ActiveInHierarchy()},
                       {"components", ComponentNames(object)}});
    for (const engine::SceneObject* child : object.Children()) AddTree(*child, out);
}

} // namespace

std::string ComponentName(const void*, const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc that the caller owns, so the unique_ptr releases
    // it with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // If demangling fails, the raw type name is used, so the result is never empty for want of a
    // readable name.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const size_t colon = name.rfind("::");
    // Skips the two colons as well: "engine::Text" becomes "Text", and a name without a namespace
    // is returned whole.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Children are given by name only, so one answer covers one level; Tree is the call that descends.
Json Describe(const engine::SceneObject& object) {
    Json children = Json::array();
    for (const engine::SceneObject* child : object.Children()) children.push_back(child->Name());
    const auto& transform = object.GetTransform();
    Json out{{"path", object.Path()},
             {"activeSelf", object.ActiveSelf()},
             {"activeInHierarchy", object.ActiveInHierarchy()},
             {"siblingIndex", object.SiblingIndex()},
             {"children", children},
             {"components", ComponentNames(object)},
             {"localEulerAngles", Vector(transform.LocalEulerAngles())},
             {"eulerAngles", Vector(transform.EulerAngles())}};
    UiReport::Describe(object, out);
    // The key is present only for objects with a particle system, so its absence differs from a
    // count of 0.
    if (const auto* particles = object.GetComponent<engine::ParticleSystem>()) out["particleCount"] = particles->ParticleCount();
    return out;
}

Json Tree(const engine::Scene& scene) {
    Json objects = Json::array();
    for (const engine::SceneObject* root : scene.Roots()) AddTree(*root, objects);
    return objects;
}

} // namespace SceneReport
