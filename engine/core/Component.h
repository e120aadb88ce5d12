#pragma once

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/SequenceScheduler.h"

namespace engine {

class SceneObject;
class Transform;

// Behaviour attached to a scene object. The scene calls, in this order over its life:
// OnCreate (when added, or when its object is first active if it was added to an inactive one),
// OnEnable (when it and every ancestor are active), Start (once, before its first frame), Update
// and LateUpdate (each frame), OnDisable, OnDestroy (only for a component that was created).
class Component : public Object {
public:
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _isLive; }

    template <class T> T* GetComponent() const;

    // Starts a timed sequence that this component owns; it stops for good when the component is
    // disabled or destroyed. Runs at once up to its first wait.
    SequenceScheduler::Id StartSequence(Sequence sequence);
    void StopSequence(SequenceScheduler::Id id);
    void StopAllSequences();

protected:
    Component() = default;

    // For setters of what the layout pass reads; see Scene::LayoutVersion.
    void MarkLayoutChanged() const;
    // Sets a layout input, reporting a change only when the value differs.
    template <class T> void SetLayoutInput(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkLayoutChanged();
    }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    // Brings the lifecycle in line with the enabled flag and the object's hierarchy.
    void RefreshLiveState();
    void RunCreate();
    void RunStart();
    void RunDestroy();

    SceneObject* _sceneObject = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _isLive = false;
};

} // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return _sceneObject->GetComponent<T>(); }
} // namespace engine
