#pragma once

#include <span>
#include <vector>

namespace soundgen {

// Loudness of a mono clip as ITU-R BS.1770 measures it: K-weighted mean square in LUFS, over
// 400 ms blocks that overlap by 75 %. A clip shorter than a block counts as padded with silence,
// which is how a short sound is heard against the quiet around it.
class LoudnessMeter {
public:
    // What a silent clip measures.
    static constexpr double Silence = -120.0;

    explicit LoudnessMeter(double sampleRate) : _sampleRate(sampleRate) {}

    // The loudest 400 ms block.
    double MomentaryMax(std::span<const double> samples) const;
    // Gated over the whole clip: blocks under -70 LUFS, then those 10 LU under the rest, are left out.
    double Integrated(std::span<const double> samples) const;
    // How many LU quieter the loudest block gets through a small phone speaker, modelled as a
    // fourth-order 400 Hz high-pass.
    double PhoneLoss(std::span<const double> samples) const;
    // The loudest sample in dBFS.
    static double PeakDb(std::span<const double> samples);

private:
    std::vector<double> BlockPowers(std::span<const double> samples) const;

    double _sampleRate;
};

}  // namespace soundgen
