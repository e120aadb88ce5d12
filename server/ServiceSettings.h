#pragma once

#include <cstddef>

namespace gameservices {

// The service's limits; every one is a command-line option of torsigrid-services.
struct ServiceSettings {
    // Requests a second, and at once, per signed-in player and per calling address.
    double PlayerRate = 20;
    double PlayerBurst = 40;
    double AddressRate = 100;
    double AddressBurst = 200;
    // The puzzle's fastest grid: one point at most per memorise, spin and pause; a score above
    // the time since the player's previous report (or creation) divided by this is refused.
    double SecondsPerPoint = 2;
    // A saved game is a few kilobytes; anything far larger is no game's.
    size_t MaxBodyBytes = 64 * 1024;
    // Behind a reverse proxy the caller is the last address the proxy appended to
    // X-Forwarded-For; the header is believed only when this is set.
    bool TrustForwardedFor = false;
};

} // namespace gameservices
