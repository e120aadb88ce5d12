/*
 * Collects key and focus events in pending state between frames, which BeginFrame turns into what
 * the frame sees and EndFrame clears of its one-frame flags. Pointer events skip that step and go
 * straight into the queue.
 */
#include "engine/core/Input.h"

namespace engine {

namespace {
bool IsNavigationKey(KeyCode key) {
    switch (key) {
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::Space:
    case KeyCode::Return:
        return true;
    default:
        // Escape is also the phone's back key, P and M act without the focus.
        return false;
    }
}
} // namespace

void Input::FeedKeyDown(KeyCode key) {
    _pendingDown.insert(key);
    if (IsNavigationKey(key)) _pointerPressedLast = false;
}

void Input::FeedPointer(PointerEvent event) {
    if (event.Phase == PointerPhase::Down && !event.ForKey) _pointerPressedLast = true;
    _pointerQueue.push_back(event);
}
void Input::FeedKeyUp(KeyCode key) { _pendingUp.insert(key); }

void Input::BeginFrame() {
    _down = _pendingDown;
    _up = _pendingUp;
    // Presses go in before releases come out, so a key tapped between two frames shows as down and
    // up in this frame but is not left held.
    for (KeyCode key : _pendingDown) _held.insert(key);
    for (KeyCode key : _pendingUp) _held.erase(key);
    _pendingDown.clear();
    _pendingUp.clear();
    // Focus lost and regained between two frames ends where it began and counts as no change.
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
    _pointerPressedLast = false;
}

} // namespace engine
