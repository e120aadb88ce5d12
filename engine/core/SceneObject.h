#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// A node of the scene: a name, an active flag, a parent, ordered children, a transform and
// components. Children and components are owned by their object; roots by the scene.
class SceneObject : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& GetScene() const { return _scene; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    // Moves the object under another parent (null: to the roots), as the last child.
    void SetParent(SceneObject* parent);
    // The same, keeping the object's world position, rotation and scale: its local placement is
    // rewritten for the new parent.
    void SetParentKeepingWorldPlacement(SceneObject* parent);
    const std::vector<SceneObject*>& Children() const { return _childOrder; }
    size_t ChildCount() const { return _childOrder.size(); }
    SceneObject* Child(size_t index) const { return index < _childOrder.size() ? _childOrder[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by names joined with "/".
    SceneObject* Find(std::string_view path) const;
    // "Root/Child/Grandchild".
    std::string Path() const;

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    bool SurvivesSceneLoads() const { return _survivesSceneLoads; }
    void SetSurvivesSceneLoads(bool value) { _survivesSceneLoads = value; }

    template <class T, class... Args> T* AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // GetComponents without the list: for passes that run every frame and must not allocate.
    template <class T, class Visit> void ForEachComponent(Visit visit) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Component;

    Component* Attach(std::unique_ptr<Component> component);
    void RefreshLiveStates();
    void DetachFromParent();

    Scene& _scene;
    std::string _name;
    bool _activeSelf = true;
    bool _survivesSceneLoads = false;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _ownedChildren;
    std::vector<SceneObject*> _childOrder;
    std::vector<std::unique_ptr<Component>> _components;
    Transform _transform{*this};
};

} // namespace engine

// Component must be complete for the templates below; it includes this header in turn.
#include "engine/core/Component.h"

namespace engine {

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : _components) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) return typed;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    ForEachComponent<T>([&found](T* typed) { found.push_back(typed); });
    return found;
}

template <class T, class Visit>
void SceneObject::ForEachComponent(Visit visit) const {
    for (const auto& c : _components) {
        if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->IsDestroyed()) visit(typed);
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (SceneObject* child : _childOrder) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->Parent()) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace engine
