/*
 * Drains SDL's event queue once per pump and sorts each event by type. Keys, gamepad buttons and
 * the left stick are reduced to key codes and fed as presses and releases, while mouse and finger
 * positions are turned to a bottom-left origin and pass through Deliver, which may hold them for
 * the next pump. Window events go into the returned result and into the focus state. Held pointer
 * events are handed on before new ones are read, so their order is kept.
 */
#include "engine/platform/SdlEventPump.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SdlWindow.h"

namespace engine::platform {

namespace {
// Scancodes name physical keys, so the mapping does not follow the keyboard layout. A key without
// a code here gives nothing and is dropped by the caller.
std::optional<KeyCode> KeyOf(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_P: return KeyCode::P;
    case SDL_SCANCODE_M: return KeyCode::M;
    default: return std::nullopt;
    }
}

std::optional<KeyCode> KeyOf(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::Return;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::Escape;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::P;
    default: return std::nullopt;
    }
}

// The left stick leans into a direction past the first value and leaves it below the second, so
// a stick resting near the edge does not flicker between pressed and released.
constexpr Sint16 StickPressed = 16000;
constexpr Sint16 StickReleased = 8000;

// The answer depends on the present lean. From 0, a value of 12000 stays 0 and 17000 gives 1; back
// at 12000 it stays 1, and at 7000 it returns to 0. A swing from 1 to -12000 also gives 0, since
// holding on needs the same sign.
int StickDirection(int current, Sint16 value) {
    const int sign = value > 0 ? 1 : (value < 0 ? -1 : 0);
    // The magnitude is an int because the lowest value, -32768, has no positive counterpart in
    // Sint16.
    const int magnitude = value < 0 ? -static_cast<int>(value) : value;
    if (magnitude >= StickPressed) return sign;
    if (current != 0 && sign == current && magnitude >= StickReleased) return current;
    return 0;
}

void Feed(KeyCode key, bool down) {
    if (down) {
        Input::FeedKeyDown(key);
    } else {
        Input::FeedKeyUp(key);
    }
}
} // namespace

// The window is kept by reference and must outlive the pump.
SdlEventPump::SdlEventPump(SdlWindow& window) : _window(window) {}

void SdlEventPump::OpenControllers() {
    // Set before the attempt, so that a failure is not repeated on every pump.
    _controllersTried = true;
    // Without gamepad support the keyboard and pointer still work.
    _controllersReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_controllersReady) Log::Write(std::string("No gamepads: ") + SDL_GetError());
}

SdlEventPump::~SdlEventPump() {
    // The controllers must be closed while their subsystem still runs; left to the member's own
    // destruction, they would close after the quit below.
    _controllers.clear();
    if (_controllersReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlEventPump::Result SdlEventPump::Pump() {
    // Scanning for gamepads takes half a millisecond, so it waits until the first frame is up;
    // pads already plugged in then arrive as added devices all the same.
    if (_pumped && !_controllersTried) OpenControllers();
    // Set after the check above, which is what makes the first pump skip the gamepads.
    _pumped = true;
    _pressedThisPump = false;
    // Taking the list out leaves it empty, since Deliver would put everything back while anything
    // is held. The press flag is cleared first for the same reason: a held release must now go
    // through.
    for (const PointerEvent& held : std::exchange(_held, {})) Deliver(held);
    Result result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, result);
    return result;
}

void SdlEventPump::Handle(const SDL_Event& event, Result& result) {
    switch (event.type) {
    case SDL_QUIT: result.Quit = true; break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: result.TargetDisturbed = true; break;
    case SDL_WINDOWEVENT:
        result.TargetDisturbed = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) result.Resized = true;
        // Runs for every window event; those that say nothing about focus or minimising are
        // ignored there.
        HandleAttention(event.window.event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            // An added event carries a device index but a removed event carries an instance id, so
            // the map is keyed by the id asked of the opened controller.
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            _controllers[id] = GameControllerHandle(controller);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED: _controllers.erase(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandleControllerButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: HandleStick(event.caxis); break;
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
        // Goes straight to Deliver because the pointer has not moved. The stored position counts
        // from the top, so it is turned over with the window's present height, which stays right
        // after a resize. A flipped wheel reports reversed amounts, and the factor of -1 turns
        // them back.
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

void SdlEventPump::HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    // A held key sends repeated downs; only the first is fed.
    if (down && key.repeat) return;
    const bool altReturn = key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT) != 0;
    if (key.keysym.scancode == SDL_SCANCODE_F11 || altReturn) {
        if (down) _window.ToggleFullscreen();
        // The release is swallowed along with the press, so neither F11 nor Return with Alt held
        // reaches the key mapping.
        return;
    }
    if (const auto code = KeyOf(key.keysym.scancode)) Feed(*code, down);
}

void SdlEventPump::HandleControllerButton(const SDL_ControllerButtonEvent& button) {
    if (const auto code = KeyOf(static_cast<SDL_GameControllerButton>(button.button)))
        Feed(*code, button.type == SDL_CONTROLLERBUTTONDOWN);
}

void SdlEventPump::HandleStick(const SDL_ControllerAxisEvent& axis) {
    const bool across = axis.axis == SDL_CONTROLLER_AXIS_LEFTX;
    // The right stick and the triggers arrive as axis events too and are ignored.
    if (!across && axis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    int& current = across ? _stickX : _stickY;
    const int next = StickDirection(current, axis.value);
    // A moving stick sends a stream of values; only a change of direction feeds a key.
    if (next == current) return;
    // Stick y grows downwards, as the screen's does.
    const auto arrow = [across](int direction) {
        if (across) return direction > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow;
        return direction > 0 ? KeyCode::DownArrow : KeyCode::UpArrow;
    };
    // The old arrow is released before the new one is pressed, so a stick thrown from left to
    // right never holds both.
    if (current != 0) Feed(arrow(current), false);
    if (next != 0) Feed(arrow(next), true);
    current = next;
}

void SdlEventPump::HandleAttention(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_LOST: _keyboardFocus = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _keyboardFocus = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _minimised = false; break;
    default: return;
    }
    // Both conditions must hold: a window restored without the keyboard focus still has no
    // attention.
    Input::FeedFocus(_keyboardFocus && !_minimised);
}

void SdlEventPump::HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    if (phase == PointerPhase::Down) {
        if (_finger) return;
        _finger = finger.fingerId;
    } else if (_finger != finger.fingerId) {
        return;
    }
    // Cleared before the lift is fed, so the next finger to touch can take over the pointer.
    if (phase == PointerPhase::Up) _finger.reset();
    // Finger positions are fractions of the window.
    const Vector2 size = _window.PixelSize();
    // On a drawable 800 pixels wide, an x of 0.5 becomes 400.
    FeedPointer(phase, {finger.x * size.X, finger.y * size.Y});
}

// Stores the position from the top-left and delivers it from the bottom-left: at a height of 720,
// a y of 100 is delivered as 620.
void SdlEventPump::FeedPointer(PointerPhase phase, Vector2 topLeftPixels) {
    _lastPointer = topLeftPixels;
    const float height = _window.PixelSize().Y;
    Deliver({phase, {topLeftPixels.X, height - topLeftPixels.Y}});
}

// Once one event is held, all later ones queue behind it, moves and scrolls included, to keep
// their order. For press, release, press, release in one pump, the first press goes out at once;
// the next pump delivers the release and the second press, and the pump after that the last
// release.
void SdlEventPump::Deliver(PointerEvent event) {
    if (!_held.empty() || (event.Phase == PointerPhase::Up && _pressedThisPump)) {
        _held.push_back(event);
        return;
    }
    if (event.Phase == PointerPhase::Down) _pressedThisPump = true;
    Input::FeedPointer(event);
}

} // namespace engine::platform
