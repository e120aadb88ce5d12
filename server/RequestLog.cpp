/*
 * Formats each refusal as a single line and passes it to the sink, one thread at a time.
 */
#include "server/RequestLog.h"

#include <iostream>

namespace gameservices {

namespace {

constexpr size_t MaxLoggedPath = 120;

// Cuts first, then replaces control bytes with '?', so a line break in a path cannot start a
// second log line.
std::string Printable(const std::string& text) {
    std::string out = text.substr(0, MaxLoggedPath);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return out;
}

} // namespace

RequestLog::RequestLog(Sink sink) : _sink(std::move(sink)) {
    if (!_sink) _sink = [](const std::string& line) { std::cerr << line << '\n' << std::flush; };
}

void RequestLog::Refused(int status, const std::string& method, const std::string& path, const std::string& caller,
                         const std::string& reason) {
    const std::string line = "refused " + std::to_string(status) + " " + Printable(method) + " " + Printable(path) +
                             " from " + Printable(caller) + ": " + Printable(reason);
    // The sink runs under the lock and must not call Refused itself.
    std::lock_guard lock(_mutex);
    _sink(line);
}

} // namespace gameservices
