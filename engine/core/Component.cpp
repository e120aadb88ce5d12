/*
 * Drives a component's lifecycle from three flags: created, started and live. SetEnabled and
 * creation end in RefreshLiveState, which compares the wanted state with the current one and calls
 * OnEnable or OnDisable only on a change.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Transform& Component::GetTransform() const { return _sceneObject->GetTransform(); }

void Component::MarkLayoutChanged() const {
    // Setters may run before the component has an object; there is no layout to report to then.
    if (_sceneObject) _sceneObject->GetScene().LayoutChanged();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    MarkLayoutChanged();
    RefreshLiveState();
}

void Component::RefreshLiveState() {
    if (IsDestroyed()) return;
    if (!_created) {
        // Creation waits until the object is first active, and until its build has finished.
        if (_sceneObject->ActiveInHierarchy() && !_sceneObject->GetScene().Building()) RunCreate();
        // RunCreate has already called back into this method, so there is nothing left to do.
        return;
    }
    const bool shouldBeLive = _enabled && _sceneObject->ActiveInHierarchy();
    if (shouldBeLive == _isLive) return;
    // Set before the callbacks: OnEnable can start sequences, and OnDisable cannot.
    _isLive = shouldBeLive;
    if (_isLive) {
        OnEnable();
    } else {
        StopAllSequences();
        OnDisable();
    }
}

void Component::RunCreate() {
    if (_created || IsDestroyed()) return;
    // Set before OnCreate, so a SetEnabled made inside it does not create the component twice.
    _created = true;
    OnCreate();
    RefreshLiveState();
}

void Component::RunStart() {
    if (_started || !_isLive) return;
    _started = true;
    Start();
}

void Component::RunDestroy() {
    if (IsDestroyed()) return;
    if (_isLive) {
        _isLive = false;
        StopAllSequences();
        OnDisable();
    }
    StopAllSequences();
    if (_created) OnDestroy();
    // Comes last, so OnDisable and OnDestroy run before the component is marked destroyed.
    MarkDestroyed();
}

SequenceScheduler::Id Component::StartSequence(Sequence sequence) {
    if (!_isLive) {
        Log::Write("A sequence cannot start on a component that is not active");
        return 0;
    }
    return _sceneObject->GetScene().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceScheduler::Id id) { _sceneObject->GetScene().Sequences().Stop(id); }

void Component::StopAllSequences() { _sceneObject->GetScene().Sequences().StopAll(this); }

} // namespace engine
