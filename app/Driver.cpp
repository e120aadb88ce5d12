/*
 * Maps command names to handlers and runs the loop that reads a line, dispatches it and writes the
 * answer. Run passes each line that is not blank to Handle, which parses it, looks up "cmd" and
 * merges the handler's members into the answer. Handlers report bad requests by throwing, often
 * through the Require helpers, and Handle turns that into an error answer so the loop goes on.
 */
#include "app/Driver.h"

#include <iostream>

#include "app/GameSession.h"
#include "engine/core/Log.h"

Driver::Driver(GameSession& session) : _session(session) {}

// Registering a name again replaces its earlier handler.
void Driver::Register(const std::string& command, Handler handler) { _handlers[command] = std::move(handler); }

void Driver::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) _session.Step(dt);
}

Driver::Json Driver::Handle(const std::string& line) {
    Json answer;
    try {
        const Json request = Json::parse(line);
        if (!request.is_object()) throw DriverError("a command is a JSON object");
        const std::string command = RequireString(request, "cmd");
        auto it = _handlers.find(command);
        if (it == _handlers.end()) throw DriverError("unknown command: " + command);
        Json result = it->second(request);
        answer["ok"] = true;
        if (result.is_object()) {
            // Copied after "ok" is set, so a handler that returned its own "ok" member would
            // overwrite it.
            for (auto& [key, value] : result.items()) answer[key] = value;
        }
    } catch (const Json::parse_error&) {
        answer = Json{{"ok", false}, {"error", "invalid JSON"}};
    } catch (const DriverError& e) {
        // The two specific catches must stay above std::exception, their common base, or these
        // errors would be answered as internal ones.
        answer = Json{{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        answer = Json{{"ok", false}, {"error", std::string("internal error: ") + e.what()}};
    }
    return answer;
}

int Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!_quit && std::getline(in, line)) {
        // A blank line, or one holding just the \r of a Windows line ending, gets no answer.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // The -1 keeps the answer on one line, and the replace handler substitutes invalid UTF-8
        // where dump would otherwise throw outside Handle's try. The flush lets a script wait for
        // this answer before it sends more.
        out << Handle(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
    _session.Shutdown();
    return 0;
}

std::string RequireString(const Driver::Json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) throw DriverError(std::string("missing \"") + name + "\"");
    if (!it->is_string()) throw DriverError(std::string("\"") + name + "\" must be a string");
    return it->get<std::string>();
}

double RequireNumber(const Driver::Json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) throw DriverError(std::string("missing \"") + name + "\"");
    if (!it->is_number()) throw DriverError(std::string("\"") + name + "\" must be a number");
    return it->get<double>();
}

double NumberOr(const Driver::Json& request, const char* name, double fallback) {
    // Only an absent member takes the fallback; one that is present but null or text is still an
    // error.
    return request.contains(name) ? RequireNumber(request, name) : fallback;
}
