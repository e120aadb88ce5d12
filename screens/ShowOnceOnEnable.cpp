/*
 * Enabling only arms a timer; the update that finds the delay elapsed stores the flag and then
 * makes the copy.
 */
#include "screens/ShowOnceOnEnable.h"

#include "engine/core/KeyValueStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace UITemplate {

void ShowOnceOnEnable::OnEnable() {
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    if (!_template || store.GetInt(_storeKey, 0) != 0) return;
    _pending = true;
    // Enabling again before the delay has run out starts the wait from zero.
    _waited = 0.0f;
}

void ShowOnceOnEnable::Update() {
    if (!_pending) return;
    _waited += engine::Time::UnscaledDeltaTime();
    if (_waited < _delaySeconds) return;
    _pending = false;
    engine::KeyValueStore::Current().SetInt(_storeKey, 1);
    if (!_condition || _condition()) GetSceneObject().GetScene().Instantiate(_template, _parent.Get());
}

} // namespace UITemplate
