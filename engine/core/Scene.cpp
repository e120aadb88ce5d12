/*
 * Owns the object tree and drives it frame by frame. Tick walks a copy of the cached component
 * order for starts, updates and late updates, runs systems and sequences at fixed points around
 * them, and handles queued destroys last. Changes to the tree mark the cached order stale. What is
 * destroyed moves to a graveyard instead of being freed, so raw pointers held by a running walk
 * stay readable until the frame ends.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// An object's own components come before those of its children. Components of inactive objects are
// listed too; callers check for live ones themselves.
void CollectInSceneOrder(const SceneObject& object, std::vector<Component*>& out) {
    for (const auto& c : object.Components()) {
        if (!c->IsDestroyed()) out.push_back(c.get());
    }
    for (SceneObject* child : object.Children()) CollectInSceneOrder(*child, out);
}

void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (SceneObject* child : object.Children()) CollectSubtree(*child, out);
}
} // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Components unsubscribe from the static hubs in their destroy callbacks: run them all.
    const auto roots = _rootOrder;
    // Each destroy takes its root out of _rootOrder, hence the copy. A root already destroyed by
    // another's callback still lies in the graveyard, so its flag can be read and the call
    // returns.
    for (SceneObject* root : roots) DestroyImmediate(root);
    _sequences.Clear();
    _graveyard.clear();
    _componentGraveyard.clear();
}

SceneObject* Scene::CreateObject(std::string name, SceneObject* parent) {
    ComponentOrderChanged();
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    if (parent) {
        raw->_parent = parent;
        // A child stands in two lists, _childOrder for sibling order and _ownedChildren for
        // ownership; both must change together.
        parent->_childOrder.push_back(raw);
        parent->_ownedChildren.push_back(std::move(object));
    } else {
        Adopt(std::move(object));
    }
    return raw;
}

std::vector<SceneObject*> Scene::Roots() const { return _rootOrder; }

// Roots may share a name: "Menu/Play" tries each root called Menu until one has a Play below it.
SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : _rootOrder) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (SceneObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<SceneObject> object) {
    ComponentOrderChanged();
    object->_parent = nullptr;
    // The raw pointer is taken before the move below empties object.
    _rootOrder.push_back(object.get());
    _ownedRoots.push_back(std::move(object));
}

// Hands ownership to the caller; dropping the result frees the object with its subtree. _parent is
// cleared last because it selects both the order list and the owner list.
std::unique_ptr<SceneObject> Scene::Release(SceneObject* object) {
    ComponentOrderChanged();
    object->DetachFromParent();
    auto& owners = object->_parent ? object->_parent->_ownedChildren : _ownedRoots;
    auto it = std::find_if(owners.begin(), owners.end(), [object](const auto& p) { return p.get() == object; });
    assert(it != owners.end());
    std::unique_ptr<SceneObject> released = std::move(*it);
    owners.erase(it);
    object->_parent = nullptr;
    return released;
}

SceneObject* Scene::Instantiate(const Template& builder, SceneObject* parent) {
    if (!builder) return nullptr;
    SceneObject* root = nullptr;
    {
        // The inner block closes the scope before the return, so the creation callbacks have run
        // when the caller gets the root, unless an outer scope is still open.
        BuildScope scope(*this);
        root = builder(parent);
    }
    return root;
}

Scene::BuildScope::BuildScope(Scene& scene) : _scene(scene) { ++_scene._buildDepth; }

Scene::BuildScope::~BuildScope() {
    // Going from depth 2 to 1 does nothing; from 1 to 0 flushes. The depth is already 0 then, so
    // components added by the callbacks are not queued.
    if (--_scene._buildDepth == 0) _scene.FlushCreations();
}

void Scene::QueueCreation(Component* component) {
    if (Building()) {
        _pendingCreations.emplace_back(component);
    } else {
        component->RefreshLiveState();
    }
}

void Scene::FlushCreations() {
    std::vector<Ref<Component>> pending;
    // Emptied first, so that a callback opening its own scope starts a new batch.
    pending.swap(_pendingCreations);
    // Sorted for lookup: a whole screen built at once queues hundreds.
    std::vector<const Component*> queued;
    queued.reserve(pending.size());
    for (const auto& ref : pending) {
        if (const Component* c = ref.Get()) queued.push_back(c);
    }
    std::sort(queued.begin(), queued.end());
    // Scene order, not the order in which the builder happened to add them.
    std::vector<Component*> ordered;
    for (Component* c : ComponentsInSceneOrder()) {
        if (!c->_created && std::binary_search(queued.begin(), queued.end(), c)) ordered.push_back(c);
    }
    // Refs, because a creation callback may destroy a component further on; its ref then reads
    // null.
    std::vector<Ref<Component>> refs(ordered.begin(), ordered.end());
    // Components of inactive objects are created when their object first becomes active.
    for (auto& ref : refs) {
        if (Component* c = ref.Get()) c->RefreshLiveState();
    }
}

std::vector<Component*> Scene::ComponentsInSceneOrder() const {
    std::vector<Component*> out;
    for (SceneObject* root : _rootOrder) CollectInSceneOrder(*root, out);
    return out;
}

// An object queued twice is destroyed once, as the second ref reads null by then.
void Scene::Destroy(SceneObject* object) {
    if (object) _pendingObjectDestroys.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (component) _pendingComponentDestroys.emplace_back(component);
}

// Works in passes over the whole subtree: disable the live components, run the destroy callbacks,
// then mark the objects and bury the top one. The disable pass is complete before the first
// destroy callback runs.
void Scene::DestroyImmediate(SceneObject* object) {
    if (!object || object->IsDestroyed()) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(*object, subtree);
    std::vector<Ref<Component>> components;
    for (SceneObject* o : subtree) {
        for (const auto& c : o->Components()) components.emplace_back(c.get());
    }
    for (auto& ref : components) {
        if (Component* c = ref.Get(); c && c->_isLive) {
            // Cleared before OnDisable, so a nested call from that callback passes over this
            // component in its own disable pass.
            c->_isLive = false;
            c->StopAllSequences();
            c->OnDisable();
        }
    }
    for (auto& ref : components) {
        if (Component* c = ref.Get()) c->RunDestroy();
    }
    // A destroy callback may already have destroyed this object (or moved it).
    if (object->IsDestroyed()) return;
    for (SceneObject* o : subtree) o->MarkDestroyed();
    // Release looks up the current parent, so an object moved by a callback is still found.
    // Descendants go along because their parents own them.
    _graveyard.push_back(Release(object));
}

void Scene::DestroyImmediate(Component* component) {
    if (!component || component->IsDestroyed()) return;
    component->RunDestroy();
    auto& list = component->_sceneObject->_components;
    // Searched only after RunDestroy, whose callback may have changed the list or already removed
    // the component.
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        _componentGraveyard.push_back(std::move(*it));
        list.erase(it);
        ComponentOrderChanged();
    }
}

void Scene::AddSystem(FramePhase phase, std::function<void()> system) {
    _systems.emplace_back(phase, std::move(system));
}

void Scene::RunSystems(FramePhase phase) {
    // Within a phase, systems run in the order they were added. A system must not call AddSystem,
    // since growing the vector would invalidate this loop.
    for (auto& [p, system] : _systems) {
        if (p == phase) system();
    }
}

void Scene::RunPendingDestroys() {
    // The queues are moved out so that callbacks can add to them. An object queued by a
    // component's destroy still goes in this pass; a component queued here waits for the next one.
    auto components = std::move(_pendingComponentDestroys);
    _pendingComponentDestroys.clear();
    for (auto& ref : components) DestroyImmediate(ref.Get());
    auto objects = std::move(_pendingObjectDestroys);
    _pendingObjectDestroys.clear();
    for (auto& ref : objects) DestroyImmediate(ref.Get());
}

const std::vector<Component*>& Scene::ComponentOrder() {
    if (_componentOrderDirty) {
        _componentOrder.clear();
        for (SceneObject* root : _rootOrder) CollectInSceneOrder(*root, _componentOrder);
        _componentOrderDirty = false;
    }
    return _componentOrder;
}

template <class Call>
void Scene::WalkComponents(Call call) {
    const auto& order = ComponentOrder();
    // Copied because a callback may change the tree and cause the cached list to be rebuilt. All
    // walks share _walk, so they must not nest.
    _walk.assign(order.begin(), order.end());
    // A component destroyed during the walk stays allocated in the graveyard until the frame
    // ends, so its flag can still be read.
    for (Component* c : _walk) {
        if (!c->IsDestroyed()) call(*c);
    }
}

void Scene::Tick(float realDeltaSeconds) {
    Time::BeginFrame(realDeltaSeconds);
    Input::BeginFrame();
    // An exception ends the frame's work but not the clean-up below. If it comes before
    // RunPendingDestroys, the queued destroys stay for the next frame.
    try {
        RunSystems(FramePhase::Input);
        WalkComponents([](Component& c) { c.RunStart(); });
        WalkComponents([](Component& c) {
            // Both flags are read at the moment of the call, so a component disabled earlier in
            // this walk is passed over.
            if (c._isLive && c._started) c.Update();
        });
        _sequences.ResumeFrameWaits();
        WalkComponents([](Component& c) {
            if (c._isLive && c._started) c.LateUpdate();
        });
        RunSystems(FramePhase::Layout);
        RunSystems(FramePhase::Render);
        _sequences.ResumeEndOfFrameWaits();
        // Comes after the end-of-frame sequences, so that what they queue is still destroyed in
        // this frame.
        RunPendingDestroys();
    } catch (const std::exception& e) {
        Log::Write(std::string("Frame error: ") + e.what());
    }
    Input::EndFrame();
    _graveyard.clear();
    _componentGraveyard.clear();
}

} // namespace engine
