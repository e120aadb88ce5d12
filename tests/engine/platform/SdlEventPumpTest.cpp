/*
 * Feeds hand-built SDL events through SDL's own queue and checks what SdlEventPump turns them
 * into. Pointer events are read straight from Input::PointerQueue, while keys and focus are asked
 * of Input after a Scene::Tick, so those tests pump, tick and then look. Input is static and
 * outlives a test, which is why the fixture resets it on both sides. Window creation may fail and
 * leave no pump, so each test asserts _pump before its first use.
 */
#include "engine/platform/SdlEventPump.h"

#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/platform/SdlWindow.h"
#include "tests/engine/math/MathPrinters.h"

using namespace engine;
using platform::SdlEventPump;

namespace {
// A 200 x 100 window on SDL's dummy video driver, fed with synthetic events.
class SdlEventPumpTest : public ::testing::Test {
protected:
    SdlEventPumpTest() {
        // The video driver is chosen when SDL's video starts, so the hint has to be set before the
        // window is created. Override priority makes it win over an SDL_VIDEODRIVER set in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Input::Reset();
        _window = platform::SdlWindow::Create({200, 100, false, "Pump"});
        // A constructor cannot use ASSERT macros, so a failed window shows up only as a null
        // _pump.
        if (_window) _pump = std::make_unique<SdlEventPump>(*_window);
    }
    ~SdlEventPumpTest() override {
        // The pump was built on the window, so it goes first; Input is reset only when neither can
        // feed it any more.
        _pump.reset();
        _window.reset();
        Input::Reset();
    }

    // One call is one pump: the events are queued in the order given and read together. An empty
    // list still runs a pump, which lets a test see what an earlier pump held back.
    SdlEventPump::Result Pump(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        return _pump->Pump();
    }
    // Coordinates are SDL's, in window pixels with y down. A which of SDL_TOUCH_MOUSEID marks a
    // mouse event that SDL made from a touch; button is ignored for motion.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            // The values follow the field order of SDL's struct: type, timestamp, window, mouse,
            // button state, position, relative motion.
            event.motion = {type, 0, 0, which, 0, x, y, 0, 0};
        } else {
            event.button = {type, 0, 0, which, button, SDL_PRESSED, 1, 0, x, y};
        }
        return event;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 with y down, not as pixels. A
    // touch of SDL_MOUSE_TOUCHID marks a finger event made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.touchId = touch;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event Pad(Uint32 type, SDL_GameControllerButton button) {
        SDL_Event event{};
        event.cbutton.type = type;
        event.cbutton.button = static_cast<Uint8>(button);
        event.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        return event;
    }
    // Axis values run from -32768 to 32767, and a positive vertical value means the stick is
    // pulled down.
    static SDL_Event Stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_Event event{};
        event.caxis.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.axis = static_cast<Uint8>(axis);
        event.caxis.value = value;
        return event;
    }
    // Sets the scancode but leaves the key symbol and modifiers zero; a test that needs a modifier
    // adds it to the returned event.
    static SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
        SDL_Event event{};
        event.key.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        return event;
    }
    // Empties the queue as it reads, so the next expectation sees only later events. Pumps made
    // without a call in between add up in one list.
    static std::vector<PointerEvent> TakePointer() {
        std::vector<PointerEvent> events(Input::PointerQueue().begin(), Input::PointerQueue().end());
        Input::PointerQueue().clear();
        return events;
    }

    std::unique_ptr<platform::SdlWindow> _window;
    std::unique_ptr<SdlEventPump> _pump;
};

// The size check returns from this helper only, not from the test, and keeps the loop from
// indexing past the shorter list.
void ExpectPointer(const std::vector<PointerEvent>& actual, const std::vector<PointerEvent>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].Phase, expected[i].Phase) << i;
        EXPECT_EQ(actual[i].Position, expected[i].Position) << i;
    }
}
} // namespace

// The window is 100 high, so SDL's y of 20 becomes 100 - 20 = 80, and 25 becomes 75. The right
// button and the press made from a touch must leave no event.
TEST_F(SdlEventPumpTest, LeftMouseButtonDrivesThePointerWithYUp) {
    ASSERT_TRUE(_pump);
    Pump({Mouse(SDL_MOUSEBUTTONDOWN, 30, 20), Mouse(SDL_MOUSEMOTION, 40, 25), Mouse(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT),
          Mouse(SDL_MOUSEBUTTONDOWN, 60, 60, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    ExpectPointer(TakePointer(), {{PointerPhase::Down, {30, 80}}, {PointerPhase::Move, {40, 75}}});
    Pump({Mouse(SDL_MOUSEBUTTONUP, 40, 25)});
    ExpectPointer(TakePointer(), {{PointerPhase::Up, {40, 75}}});
}

TEST_F(SdlEventPumpTest, ReleaseInThePumpOfItsPressWaitsForTheNextPump) {
    ASSERT_TRUE(_pump);
    // The motion comes after the held release, so it has to wait too; delivered now, it would
    // overtake the release.
    Pump({Mouse(SDL_MOUSEBUTTONDOWN, 30, 20), Mouse(SDL_MOUSEBUTTONUP, 30, 20), Mouse(SDL_MOUSEMOTION, 90, 90)});
    ExpectPointer(TakePointer(), {{PointerPhase::Down, {30, 80}}});
    // The held release comes first; a press after it in the same pump is held in turn.
    Pump({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10), Mouse(SDL_MOUSEBUTTONUP, 10, 10)});
    ExpectPointer(TakePointer(), {{PointerPhase::Up, {30, 80}}, {PointerPhase::Move, {90, 10}}, {PointerPhase::Down, {10, 90}}});
    // No new event is needed to let the second release out: an empty pump delivers it.
    Pump({});
    ExpectPointer(TakePointer(), {{PointerPhase::Up, {10, 90}}});
}

TEST_F(SdlEventPumpTest, FirstFingerDrivesThePointerInWindowPixels) {
    ASSERT_TRUE(_pump);
    // Finger 7 lands at 0.25 * 200 = 50 across and 100 - 0.5 * 100 = 50 up, then moves to 100 and
    // 100 - 25 = 75. Finger 8 goes down, moves and lifts while 7 is held, and none of it may show;
    // nor may the finger made from the mouse.
    Pump({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
          Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f),
          Finger(SDL_FINGERUP, 8, 0.8f, 0.8f), Finger(SDL_FINGERDOWN, 9, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)});
    Pump({Finger(SDL_FINGERUP, 7, 0.5f, 0.25f)});
    ExpectPointer(TakePointer(), {{PointerPhase::Down, {50, 50}}, {PointerPhase::Move, {100, 75}}, {PointerPhase::Up, {100, 75}}});
}

TEST_F(SdlEventPumpTest, TheMouseWheelScrollsWhereThePointerIs) {
    ASSERT_TRUE(_pump);
    // The wheel events below carry no position, so the expected (50, 80) can come only from this
    // motion, with 100 - 20 = 80.
    Pump({Mouse(SDL_MOUSEMOTION, 50, 20)});
    TakePointer();
    for (const bool flipped : {false, true}) {
        SDL_Event wheel{};
        wheel.wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        // Only the precise amount is set and the whole-step y stays 0, so the expected 2 has to be
        // read from preciseY. With the flipped direction SDL reports the opposite sign, hence -2.
        wheel.wheel.preciseY = 2.0f;
        Pump({wheel});
        const auto events = TakePointer();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Phase, PointerPhase::Scroll);
        EXPECT_EQ(events[0].Position, (Vector2{50, 80}));
        EXPECT_EQ(events[0].ScrollDelta, (Vector2{0, flipped ? -2.0f : 2.0f}));
    }
}

TEST_F(SdlEventPumpTest, KeysAndGamepadButtonsArriveAsTheGamesKeys) {
    ASSERT_TRUE(_pump);
    struct Case {
        SDL_Event Down, Up;
        KeyCode Expected;
    };
    // A stick sends no release event, so its Up is a second motion near the middle, not always
    // exactly at 0: 2000, -4000 and 100 must also let go.
    const Case cases[] = {
        {Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE), KeyCode::Escape},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK), KeyCode::Escape},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT), Key(SDL_KEYUP, SDL_SCANCODE_LEFT), KeyCode::LeftArrow},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_DOWN), Key(SDL_KEYUP, SDL_SCANCODE_DOWN), KeyCode::DownArrow},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE), Key(SDL_KEYUP, SDL_SCANCODE_SPACE), KeyCode::Space},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER), Key(SDL_KEYUP, SDL_SCANCODE_KP_ENTER), KeyCode::Return},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_P), Key(SDL_KEYUP, SDL_SCANCODE_P), KeyCode::P},
        {Key(SDL_KEYDOWN, SDL_SCANCODE_M), Key(SDL_KEYUP, SDL_SCANCODE_M), KeyCode::M},
        {Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 2000), KeyCode::RightArrow},
        {Stick(SDL_CONTROLLER_AXIS_LEFTX, -30000), Stick(SDL_CONTROLLER_AXIS_LEFTX, 0), KeyCode::LeftArrow},
        {Stick(SDL_CONTROLLER_AXIS_LEFTY, -20000), Stick(SDL_CONTROLLER_AXIS_LEFTY, -4000), KeyCode::UpArrow},
        {Stick(SDL_CONTROLLER_AXIS_LEFTY, 20000), Stick(SDL_CONTROLLER_AXIS_LEFTY, 100), KeyCode::DownArrow},
        {Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
         Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), KeyCode::RightArrow},
        {Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP),
         Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_UP), KeyCode::UpArrow},
        {Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
         KeyCode::Return},
        {Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B),
         KeyCode::Escape},
        {Pad(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
         Pad(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START), KeyCode::P},
    };
    // Input carries over from case to case although the scene is new. Several cases share a key,
    // such as RightArrow for stick and d-pad, so each must end released or the next would pass
    // without its own press.
    for (const Case& c : cases) {
        Scene scene;
        Pump({c.Down});
        scene.Tick(0.0f);
        EXPECT_TRUE(Input::GetKey(c.Expected)) << static_cast<int>(c.Expected);
        Pump({c.Up});
        scene.Tick(0.0f);
        EXPECT_FALSE(Input::GetKey(c.Expected)) << static_cast<int>(c.Expected);
    }
    Scene scene;
    // A key outside the table must not come out as Escape.
    Pump({Key(SDL_KEYDOWN, SDL_SCANCODE_A)});
    scene.Tick(0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(SdlEventPumpTest, AStickNearTheEdgeHoldsItsArrowUntilItComesBackTowardsTheMiddle) {
    ASSERT_TRUE(_pump);
    Scene scene;
    // The same 12000 gives two answers: after 20000 the arrow stays held, but after the drop to
    // 6000 it is not pressed again. The steps therefore depend on their order, and the limit for
    // pressing must lie above the one for letting go.
    for (const auto& [value, held] : {std::pair{20000, true}, {12000, true}, {17000, true}, {6000, false}, {12000, false}}) {
        Pump({Stick(SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(value))});
        scene.Tick(0.0f);
        EXPECT_EQ(Input::GetKey(KeyCode::RightArrow), held) << value;
    }
}

TEST_F(SdlEventPumpTest, AltReturnTogglesTheFullScreenInsteadOfPressing) {
    ASSERT_TRUE(_pump);
    Scene scene;
    SDL_Event altReturn = Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    // With Alt held the press is taken as a command, so Return must not reach the game's keys.
    altReturn.key.keysym.mod = KMOD_LALT;
    Pump({altReturn});
    scene.Tick(0.0f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Return));
}

TEST_F(SdlEventPumpTest, TheWindowLosesThePlayersAttentionWhenUnfocusedOrMinimised) {
    ASSERT_TRUE(_pump);
    Scene scene;
    const auto window = [](Uint8 what) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    };
    // Focus and minimising are tracked apart, and each step builds on the ones before. Focus
    // gained while minimised still counts as no attention; the restore then gives it back without
    // another focus event.
    const std::pair<Uint8, bool> steps[] = {{SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, true},
                                            {SDL_WINDOWEVENT_MINIMIZED, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
                                            {SDL_WINDOWEVENT_RESTORED, true}};
    for (const auto& [what, focused] : steps) {
        Pump({window(what)});
        scene.Tick(0.0f);
        EXPECT_EQ(Input::HasFocus(), focused) << static_cast<int>(what);
    }
}

TEST_F(SdlEventPumpTest, ReportsQuitAndResize) {
    ASSERT_TRUE(_pump);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event resize{};
    resize.window.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // The flags belong to a single pump, so one that brings neither event must report neither.
    const auto nothing = Pump({});
    EXPECT_FALSE(nothing.Quit);
    EXPECT_FALSE(nothing.Resized);
    EXPECT_TRUE(Pump({resize}).Resized);
    EXPECT_TRUE(Pump({quit}).Quit);
}
