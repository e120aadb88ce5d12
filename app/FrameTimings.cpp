/*
 * Collects how long each frame took and prints the summary as one line of JSON.
 */
#include "app/FrameTimings.h"

#include <algorithm>

// Only reserves room, with at least one slot for a zero or negative count; more frames may still
// be added.
FrameTimings::FrameTimings(int frames) { _frameSeconds.reserve(static_cast<size_t>(std::max(frames, 1))); }

void FrameTimings::FramePresented(Clock::time_point start) {
    const Clock::time_point now = Clock::now();
    // The empty list marks the first frame, so this test must come before the push_back.
    if (_frameSeconds.empty()) _firstPresent = now;
    _frameSeconds.push_back(std::chrono::duration<double>(now - start).count());
}

void FrameTimings::Print(std::ostream& out) const {
    std::vector<double> steady(_frameSeconds.size() > 1 ? _frameSeconds.begin() + 1 : _frameSeconds.begin(),
                               _frameSeconds.end());
    double median = 0;
    if (!steady.empty()) {
        // Only the middle element needs its sorted place, so a full sort is avoided. An even count
        // takes the upper middle: of 4 times, index 2, the third smallest. With no frames the
        // median stays 0.
        std::nth_element(steady.begin(), steady.begin() + steady.size() / 2, steady.end());
        median = steady[steady.size() / 2];
    }
    const auto firstNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(_firstPresent.time_since_epoch()).count();
    out << "{\"firstPresentNs\":" << firstNs << ",\"frames\":" << _frameSeconds.size()
        << ",\"frameMedianMs\":" << median * 1000.0 << "}\n";
}
