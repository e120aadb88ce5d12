#pragma once

#include <cstdint>

namespace engine::platform {

// The real-time clock of the windowed main loop.
class FrameClock {
public:
    // A stall (a dragged window, a debugger) advances the game by at most this much.
    static constexpr float MaxFrameSeconds = 0.1f;

    FrameClock();

    // Seconds since the previous call (or since the clock was made), at most MaxFrameSeconds.
    float Tick();

private:
    std::uint64_t _last;
};

} // namespace engine::platform
