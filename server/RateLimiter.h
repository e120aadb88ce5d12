#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace gameservices {

// A token bucket per key (a player, an address): `rate` requests a second on average, up to
// `burst` at once. Buckets that have refilled are forgotten, so the map stays as small as the
// set of recent callers.
class RateLimiter {
public:
    RateLimiter(double rate, double burst);
    // Whether a request at `now` (seconds on a steady clock) may pass; counts it when it does.
    bool Allow(const std::string& key, double now);

private:
    struct Bucket {
        double Tokens;
        double Updated;
    };
    void ForgetRefilled(double now);

    double _rate;
    double _burst;
    double _lastSweep = 0;
    std::unordered_map<std::string, Bucket> _buckets;
    std::mutex _mutex;
};

} // namespace gameservices
