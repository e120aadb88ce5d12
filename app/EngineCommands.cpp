/*
 * Registers the commands that advance time, feed input, inspect the scene and change engine
 * settings. A handler reads its arguments through the Require helpers, then works on the session's
 * scene or on the engine's static services. Input commands feed an event and then step frames,
 * because the scene gets to react only while it is ticked. Commands that move time answer with
 * Clock, read after the last step. A DriverError thrown anywhere in a handler becomes the error
 * answer in Driver::Handle.
 */
#include "app/EngineCommands.h"

#include <algorithm>
#include <cmath>

#include "app/Driver.h"
#include "app/GameSession.h"
#include "app/SceneReport.h"
#include "app/ServicesCommands.h"
#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"

namespace {

using Json = Driver::Json;

// Never returns null: a path that finds nothing throws, so handlers use the reference directly.
// The object belongs to the scene, not to the caller.
engine::SceneObject& RequireObject(Driver& driver, const Json& request) {
    const std::string path = RequireString(request, "path");
    engine::SceneObject* object = driver.Session().GetScene().Find(path);
    if (!object) throw DriverError("no object at " + path);
    return *object;
}

// Bounds of one command, so that no script can make the driver run for hours or divide by zero.
constexpr double MinFrameTime = 1e-4;
constexpr double MaxFrameTime = 1.0;
constexpr double MaxSecondsPerCommand = 3600.0;
constexpr double MaxFramesPerCommand = 1e6;

float FrameTime(const Json& request) {
    const double dt = NumberOr(request, "dt", Driver::DefaultFrameTime);
    // The range is tested in its accepting form and then negated, so a NaN, which fails both
    // comparisons, is refused too.
    if (!(dt >= MinFrameTime && dt <= MaxFrameTime))
        throw DriverError("\"dt\" must be from 0.0001 to 1 second");
    return static_cast<float>(dt);
}

// Frames of dt covering seconds, refused beyond the bounds (checked in double before any cast).
int FramesCovering(double seconds, float dt) {
    // A part frame counts as a whole one, and the 1e-9 stops a tiny rounding excess in the
    // division from adding a frame. One second at the default dt divides to about 59.999997 and
    // gives 60 frames. An hour at 0.0001 would be 36 million frames, which the next line refuses.
    const double frames = std::ceil(seconds / dt - 1e-9);
    if (!(frames <= MaxFramesPerCommand)) throw DriverError("at most 1000000 frames per command");
    return static_cast<int>(std::max(frames, 0.0));
}

int FrameCount(const Json& request, const char* name, double fallback) {
    const double frames = NumberOr(request, name, fallback);
    // Going through double accepts 2.0 as 2 and refuses 1.5, and the range check before the cast
    // keeps the value well inside an int. Zero is allowed.
    if (!(frames >= 0.0 && frames <= 1e6) || std::floor(frames) != frames)
        throw DriverError(std::string("\"") + name + "\" must be a whole number from 0 to 1000000");
    return static_cast<int>(frames);
}

Json Clock() {
    return Json{{"frame", engine::Time::FrameCount()},
                {"time", engine::Time::GameTime()},
                {"realTime", engine::Time::RealTime()}};
}

// Driver coordinates are screen pixels with the origin at the top-left, like a window's.
engine::Vector2 ToInputSpace(double x, double y) {
    // Input has its origin at the bottom, so y is flipped: on a screen 1920 high, y = 100 from the
    // top becomes 1820.
    return {static_cast<float>(x), static_cast<float>(engine::Device::ScreenHeight() - y)};
}

engine::PointerPhase ParsePhase(const std::string& phase) {
    if (phase == "down") return engine::PointerPhase::Down;
    if (phase == "up") return engine::PointerPhase::Up;
    if (phase == "move") return engine::PointerPhase::Move;
    if (phase == "scroll") return engine::PointerPhase::Scroll;
    throw DriverError("\"phase\" must be down, up, move or scroll");
}

// Names match exactly, in lower case. A key added to the table has to be added to the error text
// as well, which is written out by hand.
engine::KeyCode ParseKey(const std::string& name) {
    static const std::pair<const char*, engine::KeyCode> keys[] = {
        {"escape", engine::KeyCode::Escape}, {"left", engine::KeyCode::LeftArrow},
        {"right", engine::KeyCode::RightArrow}, {"up", engine::KeyCode::UpArrow},
        {"down", engine::KeyCode::DownArrow}, {"space", engine::KeyCode::Space},
        {"return", engine::KeyCode::Return}, {"p", engine::KeyCode::P},
        {"m", engine::KeyCode::M}};
    for (const auto& [keyName, code] : keys) {
        if (name == keyName) return code;
    }
    throw DriverError("\"key\" must be escape, left, right, up, down, space, return, p or m");
}

engine::NetworkReachability ParseNetwork(const Json& value) {
    // A boolean is shorthand for the two common cases: true means the local network, false means
    // none. The carrier network can only be asked for by name.
    if (value.is_boolean())
        return value.get<bool>() ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                 : engine::NetworkReachability::NotReachable;
    if (value.is_string()) {
        const auto name = value.get<std::string>();
        if (name == "none" || name == "offline") return engine::NetworkReachability::NotReachable;
        if (name == "carrier") return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
        if (name == "lan" || name == "wifi" || name == "online")
            return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    throw DriverError("\"network\" must be true, false, \"none\", \"carrier\" or \"lan\"");
}

const char* TypeName(engine::KeyValueStore::ValueType type) {
    switch (type) {
    case engine::KeyValueStore::ValueType::String: return "string";
    case engine::KeyValueStore::ValueType::Int: return "int";
    case engine::KeyValueStore::ValueType::Float: return "float";
    }
    // Reached only by a value outside the enumerators, and keeps the function from ending without
    // a return.
    return "string";
}

} // namespace

void RegisterEngineCommands(Driver& driver) {
    driver.Register("step", [&driver](const Json& request) {
        const int frames = FrameCount(request, "frames", 1);
        const float dt = FrameTime(request);
        // FrameCount and FrameTime bound each value alone, but their product can still be too
        // long: 1000000 frames at 1/60 second come to about 16667 seconds. The check precedes
        // StepFrames, so a refused command advances nothing.
        if (frames * static_cast<double>(dt) > MaxSecondsPerCommand + 1e-9)
            throw DriverError("at most an hour (3600 s) of virtual time per command");
        driver.StepFrames(frames, dt);
        return Clock();
    });
    driver.Register("run", [&driver](const Json& request) {
        const double seconds = RequireNumber(request, "seconds");
        if (!(seconds >= 0.0 && seconds <= 3600.0)) throw DriverError("\"seconds\" must be from 0 to 3600");
        const float dt = FrameTime(request);
        // The time covered is rounded up to whole frames, so the clock may pass the requested
        // seconds by part of a frame.
        const int frames = FramesCovering(seconds, dt);
        driver.StepFrames(frames, dt);
        return Clock();
    });
    driver.Register("tree", [&driver](const Json&) {
        return Json{{"objects", SceneReport::Tree(driver.Session().GetScene())}};
    });
    driver.Register("get", [&driver](const Json& request) {
        return SceneReport::Describe(RequireObject(driver, request));
    });
    driver.Register("click", [&driver](const Json& request) {
        engine::SceneObject& object = RequireObject(driver, request);
        if (!object.ActiveInHierarchy()) throw DriverError(object.Path() + " is not active");
        // ScreenRect gives an empty result for an object without a place on the screen, so it has
        // to be tested before the centre is computed.
        const auto rect = engine::EventSystem::ScreenRect(object);
        if (!rect) throw DriverError(object.Path() + " has no place on the screen");
        // The number of frames between press and release. The default of 1 makes a click last two
        // frames in all, while 0 feeds both events ahead of the same single frame.
        const int hold = FrameCount(request, "hold", 1);
        const float dt = FrameTime(request);
        // The rectangle is measured from the top-left like the driver's own coordinates, so its
        // centre needs the same flip. With Y 100 and Height 200 on a 1920 screen, the pointer goes
        // to y = 1720.
        const auto centre = ToInputSpace(rect->X + rect->Width / 2, rect->Y + rect->Height / 2);
        // Looked up before any event is fed, since the frames below may change the scene. The
        // click goes ahead whatever is hit, so a caller compares "hit" with the path it asked for
        // to learn whether something else covers the object.
        engine::SceneObject* hit = engine::EventSystem::Raycast(driver.Session().GetScene(), centre);
        Json answer{{"hit", hit ? Json(hit->Path()) : Json(nullptr)}};
        engine::Input::FeedPointer({engine::PointerPhase::Down, centre});
        driver.StepFrames(hold, dt);
        engine::Input::FeedPointer({engine::PointerPhase::Up, centre});
        driver.StepFrames(1, dt);
        const Json clock = Clock();
        // Clock's members are copied in beside "hit", so a click's answer carries the same time
        // fields as a step's.
        for (auto& [key, value] : clock.items()) answer[key] = value;
        return answer;
    });
    driver.Register("pointer", [&driver](const Json& request) {
        const auto phase = ParsePhase(RequireString(request, "phase"));
        // Wheel notches, positive up (away from the player) and to the right, as a mouse gives them.
        const engine::Vector2 wheel{static_cast<float>(NumberOr(request, "dx", 0)), static_cast<float>(NumberOr(request, "dy", 0))};
        // Both x and y are required for every phase, scroll included. The wheel amounts default to
        // 0.
        engine::Input::FeedPointer({phase, ToInputSpace(RequireNumber(request, "x"), RequireNumber(request, "y")), wheel});
        driver.StepFrames(1, FrameTime(request));
        return Clock();
    });
    driver.Register("key", [&driver](const Json& request) {
        const engine::KeyCode key = ParseKey(RequireString(request, "key"));
        const std::string phase = request.contains("phase") ? RequireString(request, "phase") : "tap";
        // Checked before any event is fed, so a misspelt phase leaves the keyboard state alone.
        if (phase != "down" && phase != "up" && phase != "tap") throw DriverError("\"phase\" must be tap, down or up");
        const float dt = FrameTime(request);
        // A tap runs both blocks, giving the press and the release a frame each, so it takes two
        // frames. With "down" alone no release is fed until a later "up" command.
        if (phase == "down" || phase == "tap") {
            engine::Input::FeedKeyDown(key);
            driver.StepFrames(1, dt);
        }
        if (phase == "up" || phase == "tap") {
            engine::Input::FeedKeyUp(key);
            driver.StepFrames(1, dt);
        }
        return Clock();
    });
    driver.Register("focus", [&driver](const Json&) {
        engine::FocusNavigator* navigator = nullptr;
        for (engine::Component* component : driver.Session().GetScene().ComponentsInSceneOrder()) {
            // The cast leaves navigator null for every other kind of component, so null after the
            // loop means none was found. The first one in scene order wins.
            if ((navigator = dynamic_cast<engine::FocusNavigator*>(component))) break;
        }
        if (!navigator) throw DriverError("the scene has no focus navigator");
        Json targets = Json::array();
        for (const engine::SceneObject* target : navigator->Targets()) targets.push_back(target->Path());
        const engine::SceneObject* focused = navigator->Focused();
        return Json{{"focused", focused ? Json(focused->Path()) : Json(nullptr)}, {"targets", targets}};
    });
    driver.Register("log", [](const Json&) { return Json{{"lines", engine::Log::TakeNew()}}; });
    driver.Register("prefs", [](const Json&) {
        Json entries = Json::object();
        for (const auto& entry : engine::KeyValueStore::Current().Entries()) {
            Json value = entry.Value;
            // The store hands out each value as text. Int and Float entries are converted so that
            // they appear as JSON numbers, and text that does not convert throws and is answered
            // as an internal error.
            if (entry.Type == engine::KeyValueStore::ValueType::Int) value = std::stoll(entry.Value);
            if (entry.Type == engine::KeyValueStore::ValueType::Float) value = std::stod(entry.Value);
            entries[entry.Key] = Json{{"type", TypeName(entry.Type)}, {"value", value}};
        }
        return Json{{"prefs", entries}};
    });
    driver.Register("set", [&driver](const Json& request) {
        // The games settings are tried first and report whether they found something to set. The
        // flag gathers the outcome of all the blocks, so a request that names no known setting can
        // be refused at the end.
        bool changed = SetGamesSettings(driver, request);
        if (request.contains("network")) {
            engine::Device::SetInternetReachability(ParseNetwork(request["network"]));
            changed = true;
        }
        if (request.contains("windowFocus")) {
            if (!request["windowFocus"].is_boolean()) throw DriverError("\"windowFocus\" must be true or false");
            engine::Input::FeedFocus(request["windowFocus"].get<bool>());
            changed = true;
        }
        if (request.contains("timeScale")) {
            const double scale = RequireNumber(request, "timeScale");
            if (!(scale >= 0.0 && scale <= 100.0)) throw DriverError("\"timeScale\" must be from 0 to 100");
            engine::Time::SetTimeScale(static_cast<float>(scale));
            changed = true;
        }
        if (request.contains("language")) {
            const std::string language = RequireString(request, "language");
            if (!engine::Device::IsSystemLanguageName(language)) throw DriverError("no language named " + language);
            engine::Device::SetSystemLanguage(language);
            changed = true;
        }
        if (!changed) throw DriverError("nothing to set: give network, timeScale, language or a games setting");
        // The values are read back from the engine, not echoed from the request, so settings that
        // were not named are reported too. The network is reduced to a boolean: "carrier" and
        // "lan" both answer true.
        Json answer{{"timeScale", engine::Time::TimeScale()},
                    {"network", engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable},
                    {"language", engine::Device::SystemLanguage()}};
        const Json games = GamesSettings(driver);
        for (auto& [key, value] : games.items()) answer[key] = value;
        return answer;
    });
    driver.Register("quit", [&driver](const Json&) {
        // Run tests the quit flag only before reading the next line, so the answer to this command
        // is still written.
        driver.Session().Shutdown();
        driver.RequestQuit();
        return Json::object();
    });
}
