#pragma once

#include <chrono>
#include <ostream>
#include <vector>

// What a benchmark run of a windowed program reports: when its first frame reached the screen
// (on the monotonic clock, so a harness that started the process can subtract its exec time)
// and the median time to build and draw a frame.
class FrameTimings {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameTimings(int frames);

    // A frame started at `start` has just been presented.
    void FramePresented(Clock::time_point start);
    int Count() const { return static_cast<int>(_frameSeconds.size()); }

    // One JSON line: firstPresentNs, frames, frameMedianMs (the first frame left out when there
    // are others: it loads what later frames reuse).
    void Print(std::ostream& out) const;

private:
    Clock::time_point _firstPresent{};
    std::vector<double> _frameSeconds;
};
