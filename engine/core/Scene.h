#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

class Component;
class SceneObject;

// A template (prefab): a builder that makes a fresh copy under the given parent and returns its root.
using Template = std::function<SceneObject*(SceneObject* parent)>;

// Engine systems that run at fixed points of every frame, outside the component walk.
enum class FramePhase { Input, Layout, Render };

// The one scene of the game: owns the root objects, runs the frame and the destroy queue.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    std::vector<SceneObject*> Roots() const;
    SceneObject* Find(std::string_view path) const;

    // Makes a copy of a template. Creation callbacks of the whole copy run after it is built, so
    // fields set by the builder are in place when they run.
    SceneObject* Instantiate(const Template& builder, SceneObject* parent = nullptr);

    // While a build scope is open, new components wait with their creation callbacks until the
    // outermost scope closes; then all of them run in scene order before any start callback.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope();

    private:
        Scene& _scene;
    };

    // Takes effect at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Takes effect at once.
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);

    // Runs one frame: input, starts, updates, sequences, late updates, layout, drawing,
    // end-of-frame sequences, pending destroys.
    void Tick(float realDeltaSeconds);

    void AddSystem(FramePhase phase, std::function<void()> system);
    SequenceScheduler& Sequences() { return _sequences; }

    // True while a build scope is open.
    bool Building() const { return _buildDepth > 0; }

    // Every component in scene order: depth first, each object's components in order.
    std::vector<Component*> ComponentsInSceneOrder() const;
    // The same order, kept between frames and collected again only after the tree or a
    // component list has changed; the version counts those changes.
    const std::vector<Component*>& ComponentOrder();
    uint64_t ComponentOrderVersion() const { return _componentOrderVersion; }
    // Counts changes to what the layout pass reads besides the tree: rect fields, active and
    // enabled flags, layout settings. Setters report only real changes, so a pass that moves
    // nothing leaves the count alone and the next frame can skip the pass.
    uint64_t LayoutVersion() const { return _layoutVersion; }
    void LayoutChanged() { ++_layoutVersion; }

private:
    friend class SceneObject;

    void Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject* object);
    void QueueCreation(Component* component);
    void FlushCreations();
    void RunSystems(FramePhase phase);
    void RunPendingDestroys();
    // Each frame phase walks the components in scene order as they stood when it began.
    template <class Call> void WalkComponents(Call call);
    void ComponentOrderChanged() {
        _componentOrderDirty = true;
        ++_componentOrderVersion;
    }

    std::vector<std::unique_ptr<SceneObject>> _ownedRoots;
    std::vector<SceneObject*> _rootOrder;
    std::vector<std::unique_ptr<SceneObject>> _graveyard;
    std::vector<std::unique_ptr<Component>> _componentGraveyard;
    std::vector<Ref<SceneObject>> _pendingObjectDestroys;
    std::vector<Ref<Component>> _pendingComponentDestroys;
    std::vector<Ref<Component>> _pendingCreations;
    std::vector<std::pair<FramePhase, std::function<void()>>> _systems;
    SequenceScheduler _sequences;
    int _buildDepth = 0;
    // The walk copy keeps its capacity, so a frame of an unchanged scene allocates nothing.
    std::vector<Component*> _componentOrder;
    std::vector<Component*> _walk;
    bool _componentOrderDirty = true;
    uint64_t _componentOrderVersion = 0;
    uint64_t _layoutVersion = 0;
};

} // namespace engine
