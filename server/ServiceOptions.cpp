/*
 * Turns the process's arguments into the server's settings, checking numbers against a range as
 * they are read. Parse walks the arguments once, left to right, writes accepted values straight
 * into the caller's options and stops at the first mistake with a sentence for the user. What the
 * command line does not name keeps the value the struct came with, so defaults live there. The
 * helpers only answer true or false; the wording of a refusal stays in Parse.
 */
#include "server/ServiceOptions.h"

#include <charconv>
#include <functional>

namespace gameservices {

namespace {

// The whole text has to be one number from low to high, both included: "64" reads, while "64k", "
// 64", an empty text and a number too large for the type give false. On false, out is untouched,
// so a default survives.
template <typename Number>
bool ReadNumber(const std::string& text, Number& out, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return false;
    out = value;
    return true;
}

bool ReadListen(const std::string& text, ServiceOptions& options) {
    // The last colon is the separator because an IPv6 host has colons of its own: "[::1]:8787"
    // splits at index 5 into "[::1]" and "8787", and the brackets then come off to leave "::1".
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = text.substr(0, colon);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // Read before the host is stored, so a bad port leaves both fields as they were.
    if (!ReadNumber(text.substr(colon + 1), options.Port, 0, 65535)) return false;
    options.Host = host;
    return true;
}

} // namespace

const char* ServiceOptions::Usage() {
    return "Usage: torsigrid-services [options]\n"
           "  --listen HOST:PORT        address to serve plain HTTP on (default 127.0.0.1:8787; port 0: any free one)\n"
           "  --database FILE|URL       a SQLite file (default players.sqlite3) or postgresql://...\n"
           "  --threads N               request threads; each kept-alive connection holds one (default 64)\n"
           "  --connections N           PostgreSQL connections the threads share (default 16)\n"
           "  --player-rate R           requests a second per player (default 20, bursts of twice that)\n"
           "  --address-rate R          requests a second per address (default 100, bursts of twice that)\n"
           "  --seconds-per-point S     the fastest grid, for the impossible-score bound (default 2)\n"
           "  --max-body BYTES          largest request body (default 65536)\n"
           "  --trust-forwarded-for     take the caller from X-Forwarded-For (only behind your own proxy)\n"
           "  --help                    this text\n";
}

std::string ServiceOptions::Parse(int argc, char** argv, ServiceOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto next = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            // Moves i past the value, so the loop does not take it for an option.
            out = argv[++i];
            return true;
        };
        std::string value;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a mistake later in the line is still reported.
            options.Help = true;
        } else if (arg == "--trust-forwarded-for") {
            options.Limits.TrustForwardedFor = true;
        } else if (arg == "--listen") {
            if (!next(value) || !ReadListen(value, options)) return "--listen needs HOST:PORT, like 127.0.0.1:8787";
        } else if (arg == "--database") {
            if (!next(options.Database) || options.Database.empty()) return "--database needs a file or a postgresql:// URL";
        } else if (arg == "--threads") {
            if (!next(value) || !ReadNumber(value, options.Threads, 1, 1024)) return "--threads needs a number from 1 to 1024";
        } else if (arg == "--connections") {
            if (!next(value) || !ReadNumber(value, options.Connections, 1, 256)) return "--connections needs a number from 1 to 256";
        } else if (arg == "--player-rate" || arg == "--address-rate") {
            // Held in a local first because it sets two fields: 20 gives a rate of 20 and a burst
            // of 40.
            double rate = 0;
            if (!next(value) || !ReadNumber(value, rate, 0.01, 1e6)) return arg + " needs requests a second, from 0.01";
            (arg == "--player-rate" ? options.Limits.PlayerRate : options.Limits.AddressRate) = rate;
            (arg == "--player-rate" ? options.Limits.PlayerBurst : options.Limits.AddressBurst) = 2 * rate;
        } else if (arg == "--seconds-per-point") {
            if (!next(value) || !ReadNumber(value, options.Limits.SecondsPerPoint, 0.001, 3600.0))
                return "--seconds-per-point needs seconds from 0.001 to 3600";
        } else if (arg == "--max-body") {
            // size_t is spelled out because the bounds are int literals and deduction would find
            // two types. 64 << 20 is the 67108864 of the message.
            if (!next(value) || !ReadNumber<size_t>(value, options.Limits.MaxBodyBytes, 1024, 64 << 20))
                return "--max-body needs bytes from 1024 to 67108864";
        } else {
            return "unknown option " + arg;
        }
    }
    return {};
}

} // namespace gameservices
