#pragma once

#include <map>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"
#include "engine/platform/SdlHandles.h"

namespace engine::platform {

class SdlWindow;

// Turns the window's SDL events into the engine's input: the left mouse button and one finger
// drive the pointer (in drawable pixels, origin bottom-left), Escape and the phone's back key are
// the back key, the mouse wheel scrolls what lies under the pointer, the arrows, Space, Return
// P and M pass through, and a gamepad's d-pad (and left stick), A, B and Start arrive as the
// arrows, Return, Escape and P; F11 and Alt+Return toggle the window's full screen. Losing the
// keyboard focus or being minimised takes the window's attention away, as Input tells. A press lasts at least one frame, as a finger's
// does: pointer events after a release that came in the same pump as its press wait for the next
// pump, so a component that looks at a pressed flag in its update sees every press, also from a
// synthetic click.
class SdlEventPump {
public:
    struct Result {
        bool Quit = false;
        bool Resized = false;
        // The window may no longer show the last frame: exposed, resized, shown, or the
        // renderer's textures or device were reset.
        bool TargetDisturbed = false;
    };

    explicit SdlEventPump(SdlWindow& window);
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    // Handles every pending event.
    Result Pump();

private:
    void OpenControllers();
    void Handle(const SDL_Event& event, Result& result);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleControllerButton(const SDL_ControllerButtonEvent& button);
    void HandleStick(const SDL_ControllerAxisEvent& axis);
    void HandleAttention(Uint8 windowEvent);
    void HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase);
    void FeedPointer(PointerPhase phase, Vector2 topLeftPixels);
    void Deliver(PointerEvent event);

    SdlWindow& _window;
    bool _pumped = false;
    bool _controllersTried = false;
    bool _controllersReady = false;
    std::map<SDL_JoystickID, GameControllerHandle> _controllers;
    // The finger that drives the pointer; others are ignored until it lifts.
    std::optional<SDL_FingerID> _finger;
    // Pointer events held for the next pump, and whether this pump has pressed.
    std::vector<PointerEvent> _held;
    bool _pressedThisPump = false;
    // The left stick's lean on each axis: -1, 0 or 1.
    int _stickX = 0, _stickY = 0;
    bool _keyboardFocus = true, _minimised = false;
    // Where the pointer last was, in window pixels from the top-left.
    Vector2 _lastPointer{};
};

} // namespace engine::platform
