#pragma once

#include <optional>

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/math/Vector2.h"

namespace engine::platform {

class SdlWindow;

// Turns the window's SDL events into the engine's input: the left mouse button and one finger
// drive the pointer (in drawable pixels, origin bottom-left), Escape and the phone's back key are
// the back key.
class SdlEventPump {
public:
    struct Result {
        bool Quit = false;
        bool Resized = false;
    };

    explicit SdlEventPump(const SdlWindow& window) : _window(window) {}

    // Handles every pending event.
    Result Pump();

private:
    void Handle(const SDL_Event& event, Result& result);
    void HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase);
    void FeedPointer(PointerPhase phase, Vector2 topLeftPixels) const;

    const SdlWindow& _window;
    // The finger that drives the pointer; others are ignored until it lifts.
    std::optional<SDL_FingerID> _finger;
};

} // namespace engine::platform
