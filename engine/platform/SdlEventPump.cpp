#include "engine/platform/SdlEventPump.h"

#include <utility>

#include "engine/platform/SdlWindow.h"

namespace engine::platform {

namespace {
bool IsBackKey(const SDL_KeyboardEvent& key) {
    return key.keysym.scancode == SDL_SCANCODE_ESCAPE || key.keysym.scancode == SDL_SCANCODE_AC_BACK;
}
} // namespace

SdlEventPump::Result SdlEventPump::Pump() {
    _pressedThisPump = false;
    for (const PointerEvent& held : std::exchange(_held, {})) Deliver(held);
    Result result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, result);
    return result;
}

void SdlEventPump::Handle(const SDL_Event& event, Result& result) {
    switch (event.type) {
    case SDL_QUIT: result.Quit = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) result.Resized = true;
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat && IsBackKey(event.key)) Input::FeedKeyDown(KeyCode::Escape);
        break;
    case SDL_KEYUP:
        if (IsBackKey(event.key)) Input::FeedKeyUp(KeyCode::Escape);
        break;
    // Touches also arrive as synthetic mouse events (and the reverse); each is taken once.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        FeedPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                    _window.ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        FeedPointer(PointerPhase::Move,
                    _window.ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        // The wheel turns what lies under the pointer, wherever it last moved.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Deliver({PointerPhase::Scroll, {_lastPointer.X, _window.PixelSize().Y - _lastPointer.Y},
                 {flip * event.wheel.preciseX, flip * event.wheel.preciseY}});
        break;
    }
    case SDL_FINGERDOWN: HandleFinger(event.tfinger, PointerPhase::Down); break;
    case SDL_FINGERMOTION: HandleFinger(event.tfinger, PointerPhase::Move); break;
    case SDL_FINGERUP: HandleFinger(event.tfinger, PointerPhase::Up); break;
    default: break;
    }
}

void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    if (phase == PointerPhase::Down) {
        if (_finger) return;
        _finger = finger.fingerId;
    } else if (_finger != finger.fingerId) {
        return;
    }
    if (phase == PointerPhase::Up) _finger.reset();
    // Finger positions are fractions of the window.
    const Vector2 size = _window.PixelSize();
    FeedPointer(phase, {finger.x * size.X, finger.y * size.Y});
}

void SdlEventPump::FeedPointer(PointerPhase phase, Vector2 topLeftPixels) {
    _lastPointer = topLeftPixels;
    const float height = _window.PixelSize().Y;
    Deliver({phase, {topLeftPixels.X, height - topLeftPixels.Y}});
}

void SdlEventPump::Deliver(PointerEvent event) {
    if (!_held.empty() || (event.Phase == PointerPhase::Up && _pressedThisPump)) {
        _held.push_back(event);
        return;
    }
    if (event.Phase == PointerPhase::Down) _pressedThisPump = true;
    Input::FeedPointer(event);
}

} // namespace engine::platform
