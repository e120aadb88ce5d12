/*
 * Limits how often a key may pass, refilling its bucket from the elapsed time at each call.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace gameservices {

// A burst below 1 would never let a request through.
RateLimiter::RateLimiter(double rate, double burst) : _rate(rate), _burst(std::max(burst, 1.0)) {}

bool RateLimiter::Allow(const std::string& key, double now) {
    std::lock_guard lock(_mutex);
    if (now - _lastSweep > 60) ForgetRefilled(now);
    auto [it, fresh] = _buckets.try_emplace(key, Bucket{_burst, now});
    Bucket& bucket = it->second;
    if (!fresh) {
        // At rate 2 and burst 5, an empty bucket holds 3 tokens after 1.5 seconds.
        bucket.Tokens = std::min(_burst, bucket.Tokens + (now - bucket.Updated) * _rate);
        bucket.Updated = now;
    }
    if (bucket.Tokens < 1) return false;
    bucket.Tokens -= 1;
    return true;
}

void RateLimiter::ForgetRefilled(double now) {
    _lastSweep = now;
    std::erase_if(_buckets, [&](const auto& entry) {
        return entry.second.Tokens + (now - entry.second.Updated) * _rate >= _burst;
    });
}

} // namespace gameservices
