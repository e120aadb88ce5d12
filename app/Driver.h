#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

class GameSession;

// A request the driver cannot serve; its message becomes the error answer.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Automation mode: one JSON command per input line, exactly one JSON answer line per command.
class Driver {
public:
    using Json = nlohmann::ordered_json;
    // Returns the members to add to {"ok": true}; throws DriverError to answer with an error.
    using Handler = std::function<Json(const Json& request)>;

    explicit Driver(GameSession& session);

    void Register(const std::string& command, Handler handler);
    // Answers one line.
    Json Handle(const std::string& line);
    // Reads commands until "quit" or the end of input; returns the exit code.
    int Run(std::istream& in, std::ostream& out);

    GameSession& Session() { return _session; }
    void RequestQuit() { _quit = true; }

    // Advances the scene on the virtual clock.
    void StepFrames(int frames, float dt);
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;

private:
    GameSession& _session;
    std::map<std::string, Handler> _handlers;
    bool _quit = false;
};

// Reading helpers for handlers: a missing or mistyped member is a DriverError.
std::string RequireString(const Driver::Json& request, const char* name);
double RequireNumber(const Driver::Json& request, const char* name);
double NumberOr(const Driver::Json& request, const char* name, double fallback);
