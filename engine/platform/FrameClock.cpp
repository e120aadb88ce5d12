/*
 * Measures the time between Tick calls with SDL's performance counter; whatever a long gap holds
 * beyond the cap is dropped, not carried over.
 */
#include "engine/platform/FrameClock.h"

#include <algorithm>

#include <SDL.h>

namespace engine::platform {

FrameClock::FrameClock() : _last(SDL_GetPerformanceCounter()) {}

float FrameClock::Tick() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = static_cast<double>(now - _last) / static_cast<double>(SDL_GetPerformanceFrequency());
    _last = now;
    return std::min(static_cast<float>(seconds), MaxFrameSeconds);
}

} // namespace engine::platform
