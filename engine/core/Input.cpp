#include "engine/core/Input.h"

namespace engine {

void Input::FeedKeyDown(KeyCode key) { _pendingDown.insert(key); }
void Input::FeedKeyUp(KeyCode key) { _pendingUp.insert(key); }

void Input::BeginFrame() {
    _down = _pendingDown;
    _up = _pendingUp;
    for (KeyCode key : _pendingDown) _held.insert(key);
    for (KeyCode key : _pendingUp) _held.erase(key);
    _pendingDown.clear();
    _pendingUp.clear();
    _focusChanged = _pendingFocus != _focused;
    _focused = _pendingFocus;
}

void Input::EndFrame() {
    _down.clear();
    _up.clear();
    _focusChanged = false;
}

void Input::Reset() {
    _held.clear();
    _down.clear();
    _up.clear();
    _pendingDown.clear();
    _pendingUp.clear();
    _pointerQueue.clear();
    _focused = _pendingFocus = true;
    _focusChanged = false;
}

} // namespace engine
