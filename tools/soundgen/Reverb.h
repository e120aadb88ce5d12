#pragma once

#include <vector>

namespace soundgen {

// A small room: four damped feedback combs in parallel, then two all-passes in series, after a
// short pre-delay. One shared recipe, so every sound seems to sit in the same space.
class Reverb {
public:
    explicit Reverb(double sampleRate, double decaySeconds = 0.45);

    // The room's answer to the dry samples (wet only). A looping buffer is fed twice and the
    // second pass kept, so the tail of its end rings into its start.
    std::vector<double> Wet(const std::vector<double>& dry, bool looping) const;

private:
    struct Line {
        int Delay;
        double Feedback;
    };

    std::vector<Line> _combs;
    std::vector<Line> _allPasses;
    int _preDelay;
};

}  // namespace soundgen
