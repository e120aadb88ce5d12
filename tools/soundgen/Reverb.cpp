#include "Reverb.h"

#include <cmath>
#include <cstddef>

namespace soundgen {

namespace {

// Mutually prime lengths near 25 to 31 ms keep the echoes from lining up into a flutter.
constexpr int CombDelays[] = {1116, 1188, 1277, 1356};
constexpr int AllPassDelays[] = {556, 441};
constexpr double Damping = 0.35;  // share of each recirculation that is low-passed away

// A ring of samples: what went in delay samples ago comes out.
class DelayLine {
public:
    explicit DelayLine(int delay) : _buffer(static_cast<std::size_t>(delay), 0.0) {}
    double Oldest() const { return _buffer[_at]; }
    // Replaces the oldest sample.
    void Push(double x) {
        _buffer[_at] = x;
        _at = (_at + 1) % _buffer.size();
    }

private:
    std::vector<double> _buffer;
    std::size_t _at = 0;
};

// A delay line fed back into itself through a gentle low-pass, as a room's walls absorb treble.
class Comb {
public:
    Comb(int delay, double feedback) : _line(delay), _feedback(feedback) {}
    double Process(double x) {
        const double out = _line.Oldest();
        _filtered = out * (1.0 - Damping) + _filtered * Damping;
        _line.Push(x + _filtered * _feedback);
        return out;
    }

private:
    DelayLine _line;
    double _feedback;
    double _filtered = 0.0;
};

// Smears the combs' echoes into a denser tail without colouring them.
class AllPass {
public:
    AllPass(int delay, double gain) : _line(delay), _gain(gain) {}
    double Process(double x) {
        const double delayed = _line.Oldest();
        _line.Push(x + _gain * delayed);
        return delayed - _gain * x;
    }

private:
    DelayLine _line;
    double _gain;
};

}  // namespace

Reverb::Reverb(double sampleRate, double decaySeconds) : _preDelay(static_cast<int>(std::lround(0.012 * sampleRate))) {
    const double scale = sampleRate / 44100.0;
    for (int delay : CombDelays) {
        const int samples = static_cast<int>(std::lround(delay * scale));
        // Each pass round the loop loses its share of 60 dB over the decay time.
        _combs.push_back({samples, std::pow(10.0, -3.0 * samples / (decaySeconds * sampleRate))});
    }
    for (int delay : AllPassDelays) _allPasses.push_back({static_cast<int>(std::lround(delay * scale)), 0.5});
}

std::vector<double> Reverb::Wet(const std::vector<double>& dry, bool looping) const {
    std::vector<Comb> combs;
    for (const Line& line : _combs) combs.emplace_back(line.Delay, line.Feedback);
    std::vector<AllPass> allPasses;
    for (const Line& line : _allPasses) allPasses.emplace_back(line.Delay, line.Feedback);
    const std::size_t size = dry.size();
    const auto pre = static_cast<std::size_t>(_preDelay);
    std::vector<double> wet(size, 0.0);
    const int passes = looping ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < size; ++i) {
            double x = 0.0;
            if (i >= pre) {
                x = dry[i - pre];
            } else if (looping) {
                x = dry[size - pre + i];
            }
            double sum = 0.0;
            for (Comb& comb : combs) sum += comb.Process(x);
            double y = sum / static_cast<double>(combs.size());
            for (AllPass& allPass : allPasses) y = allPass.Process(y);
            wet[i] = y;
        }
    }
    return wet;
}

}  // namespace soundgen
