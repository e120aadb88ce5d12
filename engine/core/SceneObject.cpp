/*
 * Implements a node of the scene tree with its active flag, its place among siblings and its
 * components. The siblings are the parent's child order or, without a parent, the scene's root
 * order, and _parent decides which list a method works on. A changed active flag or a new parent
 * ends in RefreshLiveStates, which carries the change down the subtree. Ownership moves only
 * through the scene's Release and Adopt or directly into the new parent.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

// One inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent) {
        if (!o->_activeSelf) return false;
    }
    return !IsDestroyed();
}

// Children keep their own flags, so a child switched off stays off when its parent is switched on
// again.
void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _scene.LayoutChanged();
    RefreshLiveStates();
}

void SceneObject::RefreshLiveStates() {
    // Components of this object first, then the children in order: scene order.
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshLiveState();
    // Callbacks may move or destroy children meanwhile; the copy keeps the loop valid, and the
    // checks below pass over a child that has left.
    const auto children = _childOrder;
    for (SceneObject* child : children) {
        if (!child->IsDestroyed() && child->_parent == this) child->RefreshLiveStates();
    }
}

// Changes the order list only; _parent and ownership stay for the caller to update.
void SceneObject::DetachFromParent() {
    auto& order = _parent ? _parent->_childOrder : _scene._rootOrder;
    order.erase(std::remove(order.begin(), order.end(), this), order.end());
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent) {
        SetAsLastSibling();
        return;
    }
    // Meeting this object on the way up would mean a subtree that owns itself and is cut off from
    // the roots.
    for (SceneObject* p = parent; p; p = p->_parent) assert(p != this && "an object cannot become its own descendant");
    // Until a new owner takes it, self alone keeps this object alive. Release also marks the
    // component order stale, so the branch with a parent need not.
    std::unique_ptr<SceneObject> self = _scene.Release(this);
    if (parent) {
        _parent = parent;
        parent->_childOrder.push_back(this);
        parent->_ownedChildren.push_back(std::move(self));
    } else {
        _scene.Adopt(std::move(self));
    }
    RefreshLiveStates();
}

void SceneObject::SetParentKeepingWorldPlacement(SceneObject* parent) {
    // Read before the move, while they still follow from the old parent.
    const Vector3 position = _transform.Position();
    const Quaternion rotation = _transform.Rotation();
    const Vector3 scale = _transform.LossyScale();
    SetParent(parent);
    if (!parent) {
        _transform.SetLocalPosition(position);
        _transform.SetLocalRotation(rotation);
        _transform.SetLocalScale(scale);
        return;
    }
    const Transform& parentTransform = parent->GetTransform();
    // World values are turned into the new parent's space; a world scale of 6 under a parent
    // scaled 2 becomes a local 3.
    _transform.SetLocalPosition(parentTransform.WorldToLocal().MultiplyPoint3x4(position));
    _transform.SetLocalRotation(parentTransform.Rotation().Inverse() * rotation);
    const Vector3 parentScale = parentTransform.LossyScale();
    // A parent scaled to nothing has no inverse: the local scale is then kept.
    auto divided = [](float world, float parentAxis, float local) { return parentAxis != 0.0f ? world / parentAxis : local; };
    const Vector3 local = _transform.LocalScale();
    _transform.SetLocalScale({divided(scale.X, parentScale.X, local.X), divided(scale.Y, parentScale.Y, local.Y),
                              divided(scale.Z, parentScale.Z, local.Z)});
}

int SceneObject::SiblingIndex() const {
    const auto& order = _parent ? _parent->_childOrder : _scene._rootOrder;
    auto it = std::find(order.begin(), order.end(), this);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& order = _parent ? _parent->_childOrder : _scene._rootOrder;
    // The list holds this object, so the upper bound is at least 0. Among four siblings, 9 becomes
    // 3 and -1 becomes 0.
    const int target = std::clamp(index, 0, static_cast<int>(order.size()) - 1);
    if (target == SiblingIndex()) return;
    DetachFromParent();
    // The index counts after removal: moving A to 2 in A B C D gives B C A D.
    order.insert(order.begin() + target, this);
    _scene.ComponentOrderChanged();
}

void SceneObject::SetAsLastSibling() {
    const auto& order = _parent ? _parent->_childOrder : _scene._rootOrder;
    SetSiblingIndex(static_cast<int>(order.size()));
}

// An empty path gives the object itself. The first child of a name is taken without going back to
// a later namesake, and a trailing slash is ignored.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (SceneObject* child : current->_childOrder) {
            if (child->_name == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

// Joins the names from the root down. Namesakes share a path, so looking it up may give another
// object.
std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_sceneObject = this;
    _components.push_back(std::move(component));
    _scene.ComponentOrderChanged();
    // Comes last: with no build scope open, the component is refreshed at once and must already
    // have its object and its place in the list.
    _scene.QueueCreation(raw);
    return raw;
}

} // namespace engine
