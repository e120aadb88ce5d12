/*
 * Compares the project's own WAV decoding with that of SDL_mixer. Each case builds a WAV of
 * patterned samples, decodes it both ways and compares the two chunks sample by sample. For
 * formats that are spread directly, the result must also equal the file's samples exactly; for the
 * others it must match the mixer's loader. The tests need a loaded mixer with an open device and
 * are skipped otherwise.
 */
#include "engine/platform/MixerChunk.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/MixerLibrary.h"
#include "engine/platform/SdlAudioBackend.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine::platform {
namespace {

struct ChunkCase {
    const char* Name;
    std::uint32_t SampleRate;
    std::uint16_t Channels;
    // Bytes of a whole chunk put ahead of the samples, so that a decoder expecting them at a fixed
    // offset would fail.
    std::vector<std::uint8_t> ChunkBeforeData;
    bool SpreadDirectly; // else decoded by the mixer's own loader
};

// A WAV whose samples are not all alike, so a sample put in the wrong place shows.
constexpr std::uint32_t Frames = 3000;

std::vector<std::uint8_t> PatternedWav(const ChunkCase& test) {
    std::vector<std::uint8_t> wav = testing::WavBytes(test.SampleRate, test.Channels, Frames, test.ChunkBeforeData);
    // The samples are the last bytes of the file, so counting back from the end finds them
    // whatever precedes them: 3000 frames of mono are the last 6000 bytes. The header stays
    // untouched.
    for (std::size_t i = wav.size() - Frames * 2u * test.Channels; i < wav.size(); ++i)
        wav[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
    return wav;
}

std::vector<Sint16> Samples(const Mix_Chunk& chunk) {
    // The chunk's length is in bytes, hence the division.
    std::vector<Sint16> samples(chunk.alen / sizeof(Sint16));
    std::memcpy(samples.data(), chunk.abuf, samples.size() * sizeof(Sint16));
    return samples;
}

class MixerChunkTest : public ::testing::TestWithParam<ChunkCase> {
protected:
    MixerChunkTest() {
        // Set before the backend opens, since SDL picks its driver when audio starts; the dummy
        // driver needs no sound hardware.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        AudioBackend::SetCurrent(SdlAudioBackend::Open());
        MixerLibrary::Available();
        AudioBackend::Current().Update();
    }
    ~MixerChunkTest() override { AudioBackend::SetCurrent(nullptr); }
};

// The mixer's own converter goes through floats and moves about half of all samples by one step;
// spread directly, the file's samples arrive as they are.
TEST_P(MixerChunkTest, DecodesToTheFilesSamplesOrWhatTheMixersOwnLoaderGives) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The order matters: the mixer's functions are called only once the library is known to be
    // there. A QuerySpec of 0 means that no device is open, and then there is no output format to
    // decode to.
    if (!MixerLibrary::Available() || MixerLibrary::Mix().QuerySpec(&frequency, &format, &channels) == 0) GTEST_SKIP() << "no mixer here";
    const std::vector<std::uint8_t> wav = PatternedWav(GetParam());
    // The chunk is released by the loaded library's own function. Mix_FreeChunk appears just
    // inside decltype, which names its type without calling it or needing it linked.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(MixerChunk::FromWav(wav),
                                                                       MixerLibrary::Mix().FreeChunk);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> expected(
        MixerLibrary::Mix().LoadWavRw(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1),
        MixerLibrary::Mix().FreeChunk);
    ASSERT_TRUE(chunk && expected);
    const std::vector<Sint16> decoded = Samples(*chunk), converted = Samples(*expected);
    ASSERT_EQ(decoded.size(), converted.size());
    if (!GetParam().SpreadDirectly) {
        EXPECT_EQ(decoded, converted);
        return;
    }
    const std::size_t channelsIn = GetParam().Channels;
    const std::uint8_t* source = wav.data() + wav.size() - Frames * 2u * channelsIn;
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        Sint16 original = 0;
        // The output is stereo, so a mono sample appears twice: decoded samples 6 and 7 both come
        // from sample 3 of the file. Stereo input maps one to one.
        std::memcpy(&original, source + (channelsIn == 1 ? i / 2 : i) * 2, 2);
        ASSERT_EQ(decoded[i], original) << "sample " << i;
        // The mixer's rounding may move a sample by one step; a larger gap would mean a misplaced
        // sample.
        ASSERT_LE(std::abs(decoded[i] - converted[i]), 1) << "sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, MixerChunkTest,
                         ::testing::Values(ChunkCase{"MonoAtTheMixersRate", 44100, 1, {}, true},
                                           ChunkCase{"StereoAtTheMixersRate", 44100, 2, {}, true},
                                           ChunkCase{"MonoAfterAnotherChunk", 44100, 1, {'L', 'I', 'S', 'T', 2, 0, 0, 0, 'a', 'b'}, true},
                                           ChunkCase{"MonoAtAnotherRate", 22050, 1, {}, false},
                                           ChunkCase{"FourChannels", 44100, 4, {}, false}),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
} // namespace engine::platform
