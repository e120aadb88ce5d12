#pragma once

#include <deque>
#include <set>

#include "engine/math/Vector2.h"

namespace engine {

// Escape is also the phone's back key and a gamepad's B; the platform maps a gamepad's d-pad and
// left stick onto the arrows, A onto Return and Start onto P. M is the mute key.
enum class KeyCode { Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, P, M };

enum class PointerPhase { Down, Up, Move, Scroll };

// A pointer event in screen pixels, origin at the bottom-left (the canvas's own orientation).
struct PointerEvent {
    PointerPhase Phase;
    Vector2 Position;
    // Scroll only: wheel notches, positive up (away from the player) and to the right.
    Vector2 ScrollDelta{};
    // A press the focus navigator makes for a key, which is no sign of a finger or a mouse.
    bool ForKey = false;
};

// Keys and the pointer as seen by one frame. Backends and the driver feed events between frames;
// the "this frame" flags hold for the frame that follows and are cleared when it ends.
class Input {
public:
    static bool GetKey(KeyCode key) { return _held.contains(key); }
    static bool GetKeyDown(KeyCode key) { return _down.contains(key); }
    static bool GetKeyUp(KeyCode key) { return _up.contains(key); }

    static void FeedKeyDown(KeyCode key);
    static void FeedKeyUp(KeyCode key);
    static void FeedPointer(PointerEvent event);
    // Whether the player's last press was a finger's or the mouse's rather than a navigation
    // key's (an arrow, Space or Return): a player who taps needs no focus ring, and one who
    // takes the keys again sees it at once.
    static bool PointerPressedLast() { return _pointerPressedLast; }

    // Whether the window has the player's attention (focused and not minimised), and whether
    // that changed for this frame.
    static bool HasFocus() { return _focused; }
    static bool FocusChanged() { return _focusChanged; }
    static void FeedFocus(bool focused) { _pendingFocus = focused; }

    // The pointer events of this frame, in order; the event system drains them.
    static std::deque<PointerEvent>& PointerQueue() { return _pointerQueue; }

    static void EndFrame();
    static void Reset();

private:
    static inline std::set<KeyCode> _held, _down, _up;
    static inline std::set<KeyCode> _pendingDown, _pendingUp;
    static inline std::deque<PointerEvent> _pointerQueue;
    static inline bool _focused = true, _focusChanged = false, _pendingFocus = true;
    static inline bool _pointerPressedLast = false;
    friend class Scene;
    static void BeginFrame();
};

} // namespace engine
