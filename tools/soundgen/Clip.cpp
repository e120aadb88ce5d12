/*
 * Mixes voices into a sample buffer, shapes the result and writes it as a WAV file. Add sums into
 * the buffer, so voices may overlap in any order; reverb, fade and mastering work on what is there
 * at the time of the call. Samples may exceed full scale until Save clamps them.
 */
#include "Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "Reverb.h"

namespace soundgen {

namespace {

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

Clip::Clip(double seconds, bool looping)
    : _samples(static_cast<std::size_t>(std::lround(seconds * SampleRate)), 0.0), _looping(looping) {}

// Expects a start of zero or more. In a one-second loop, a 0.3 s note at 0.9 s begins at sample
// 39690, and its last 8820 samples land at the beginning.
void Clip::Add(double start, double length, const Voice& voice) {
    const auto size = static_cast<long>(_samples.size());
    const long first = std::lround(start * SampleRate);
    const long count = std::lround(length * SampleRate);
    for (long i = 0; i < count; ++i) {
        long index = first + i;
        if (_looping) {
            index %= size;
        } else if (index >= size) {
            break;
        }
        _samples[static_cast<std::size_t>(index)] += voice(static_cast<double>(i) / SampleRate);
    }
}

void Clip::AddReverb(double send) {
    // The answer is computed from the whole dry buffer before any of it is mixed in, so it never
    // feeds itself.
    const std::vector<double> wet = Reverb(SampleRate).Wet(_samples, _looping);
    for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] += send * wet[i];
}

void Clip::FadeOut(double seconds) {
    // A clip shorter than the fade is faded over its full length.
    const auto count = std::min(_samples.size(), static_cast<std::size_t>(std::lround(seconds * SampleRate)));
    const std::size_t first = _samples.size() - count;
    for (std::size_t i = 0; i < count; ++i) {
        const double remaining = static_cast<double>(count - i) / static_cast<double>(count);
        // A raised cosine: gain 1 at the first faded sample, 0.5 halfway, almost 0 at the last.
        _samples[first + i] *= 0.5 - 0.5 * std::cos(remaining * 3.14159265358979323846);
    }
}

void Clip::Master(Kind kind, double playVolume) {
    // The qualifier is needed because the member function hides the free one of the same name.
    soundgen::Master(_samples, SampleRate, kind, playVolume, _looping);
}

bool Clip::Save(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(_samples.size() * 2);
    out.write("RIFF", 4);
    // 36 counts the header bytes after this field: 4 for WAVE, 8 + 16 for the format chunk, 8 for
    // the data chunk's header.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);              // format chunk size
    PutLittleEndian(out, 1, 2);               // PCM
    PutLittleEndian(out, 1, 2);               // mono
    PutLittleEndian(out, SampleRate, 4);
    PutLittleEndian(out, SampleRate * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);               // block align
    PutLittleEndian(out, 16, 2);              // bits per sample
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (double s : _samples) {
        // Clamped before scaling, since a larger value would not fit in 16 bits.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        PutLittleEndian(out, static_cast<std::uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace soundgen
