/*
 * Turns lines of JSON into calls on registered handlers and writes a JSON answer for each. Run
 * reads a line, and Handle parses it, finds the handler named by "cmd" and merges what it returns
 * into the answer. Handlers and the Require helpers report trouble by throwing DriverError, which
 * Handle converts into an error answer, so a bad command does not end the loop. Scene time moves
 * through StepFrames on the shared session, not by the wall clock.
 */
#include "app/Driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/GameSession.h"
#include "engine/core/Log.h"

namespace {

// The line with every number too large for a double (1e400) written as the largest double of its
// sign, so the member's own bounds answer for it as they would for 1e308.
std::string SaturateOverflowingNumbers(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == '"') {
            // A string, escapes included, goes over unchanged.
            size_t end = i + 1;
            while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
            // A missing closing quote or a trailing backslash can leave end at or past the size,
            // so it is clamped before the copy.
            end = std::min(end + 1, line.size());
            out.append(line, i, end - i);
            i = end;
            continue;
        }
        if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
            out += c;
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < line.size() && std::strchr("0123456789.eE+-", line[end])) ++end;
        const std::string number = line.substr(i, end - i);
        const double value = std::strtod(number.c_str(), nullptr);
        // strtod returns infinity on overflow: -1e400 becomes the most negative double, while
        // 12.50 is copied with its original text.
        if (std::isinf(value)) out += value < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308";
        else out += number;
        i = end;
    }
    return out;
}

Driver::Json ParseCommand(const std::string& line) {
    // The parser throws out_of_range for a number such as 1e400, and only then is the line
    // rewritten and parsed again. Syntax errors pass through to Handle.
    try {
        return Driver::Json::parse(line);
    } catch (const Driver::Json::out_of_range&) {
        return Driver::Json::parse(SaturateOverflowingNumbers(line));
    }
}

} // namespace

Driver::Driver(GameSession& session) : _session(session) {}

void Driver::Register(const std::string& command, Handler handler) { _handlers[command] = std::move(handler); }

void Driver::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) _session.Step(dt);
}

Driver::Json Driver::Handle(const std::string& line) {
    Json answer;
    try {
        if (line.find_first_not_of(" \t\r") == std::string::npos) throw DriverError("empty line");
        const Json request = ParseCommand(line);
        if (!request.is_object()) throw DriverError("a command is a JSON object");
        const std::string command = RequireString(request, "cmd");
        auto it = _handlers.find(command);
        if (it == _handlers.end()) throw DriverError("unknown command: " + command);
        Json result = it->second(request);
        // Set first because ordered_json keeps insertion order, so "ok" leads the answer. A result
        // that is not an object adds nothing.
        answer["ok"] = true;
        if (result.is_object()) {
            for (auto& [key, value] : result.items()) answer[key] = value;
        }
    } catch (const Json::parse_error&) {
        // The specific catches must stay ahead of std::exception, their common base, or these
        // errors would be reported as internal ones.
        answer = Json{{"ok", false}, {"error", "invalid JSON"}};
    } catch (const DriverError& e) {
        answer = Json{{"ok", false}, {"error", e.what()}};
    } catch (const std::exception& e) {
        answer = Json{{"ok", false}, {"error", std::string("internal error: ") + e.what()}};
    }
    return answer;
}

int Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!_quit && std::getline(in, line)) {
        // An indent of -1 keeps the answer on one line, and replace substitutes invalid UTF-8
        // where the default handler would throw. The flush lets a caller on a pipe read the answer
        // before sending more.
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
    // The fallback covers only an absent member: {"dt": null} is present, so it throws.
    return request.contains(name) ? RequireNumber(request, name) : fallback;
}
