/*
 * Checks how a clip gets its length and bytes, both from WAV data held in memory and from files
 * found through the resource roots. The header tests vary the chunks and compare the duration with
 * data bytes divided by byte rate. The load tests write real files to a temporary folder and then
 * change or remove them between Load and first use, which shows that reading is put off until it
 * is needed. The log is cleared first, so the number of lines can be checked too.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine {
namespace {

using testing::WavBytes;

// The expected duration also decides whether data is expected and whether one log line must
// appear.
struct DurationCase {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    float Duration; // 0: no data
};

// Cuts drop bytes off the end. drop must not exceed the size, or the unsigned subtraction wraps to
// a huge length.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes, std::size_t drop) {
    bytes.resize(bytes.size() - drop);
    return bytes;
}

// The chunk size says 3, but a padding byte follows that it does not count. A reader must
// therefore skip 12 bytes in all, or it misses the data chunk behind it.
std::vector<std::uint8_t> ListChunk() {
    std::vector<std::uint8_t> chunk{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0}; // odd size, padded
    return chunk;
}

class AudioClipDurationTest : public ::testing::TestWithParam<DurationCase> {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEchoToStderr(true); }
};

TEST_P(AudioClipDurationTest, ReadsTheLengthFromTheHeader) {
    const AudioClip clip("tick", GetParam().Bytes);
    EXPECT_EQ(clip.Name(), "tick");
    EXPECT_FLOAT_EQ(clip.Duration(), GetParam().Duration);
    EXPECT_EQ(clip.HasData(), GetParam().Duration > 0.0f);
    // Unusable bytes give a single line, however many questions were put to the clip before.
    EXPECT_EQ(Log::TakeNew().size(), clip.HasData() ? 0u : 1u);
}

// DataCutShort declares 2000 data bytes but holds 1000, which at 2000 bytes a second is 0.5 s: the
// bytes present count, not the declared size. NoDataChunk starts as a bare 44-byte header and
// loses its last 8 bytes, the data tag and its size.
INSTANTIATE_TEST_SUITE_P(
    Headers, AudioClipDurationTest,
    ::testing::Values(DurationCase{"OneSecondMono", WavBytes(8000, 1, 8000), 1.0f},
                      DurationCase{"HalfSecondStereo", WavBytes(44100, 2, 22050), 0.5f},
                      DurationCase{"ChunkBeforeData", WavBytes(1000, 1, 250, ListChunk()), 0.25f},
                      DurationCase{"DataCutShort", Truncated(WavBytes(1000, 1, 1000), 1000), 0.5f},
                      DurationCase{"NotRiff", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, 0.0f},
                      DurationCase{"NoDataChunk", Truncated(WavBytes(1000, 1, 0), 8), 0.0f},
                      DurationCase{"Empty", {}, 0.0f}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST(AudioClipTest, ZeroByteRateIsNoData) {
    std::vector<std::uint8_t> bytes = WavBytes(1000, 1, 100);
    // Offset 28 is 12 bytes of RIFF header, 8 of chunk header and 8 of format fields. The duration
    // divides by this rate, so zero has to be caught first.
    std::fill(bytes.begin() + 28, bytes.begin() + 32, 0); // the format chunk's byte rate
    Log::SetEchoToStderr(false);
    EXPECT_FALSE(AudioClip("zero", bytes).HasData());
    Log::SetEchoToStderr(true);
}

class AudioClipLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        _folder = std::filesystem::temp_directory_path() / ("torsigrid-clips-" + std::to_string(getpid()));
        std::filesystem::create_directories(_folder / "Sounds");
        const std::vector<std::uint8_t> wav = WavBytes(1000, 1, 750);
        std::ofstream(_folder / "Sounds" / "clip_load_test.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        // Roots are shared by the whole process. Without the restore in TearDown, later tests
        // would search a deleted folder.
        _savedRoots = Resources::Roots();
        Resources::SetRoots({_folder});
        Log::SetEchoToStderr(false);
        Log::Clear();
    }
    void TearDown() override {
        Resources::SetRoots(_savedRoots);
        Log::SetEchoToStderr(true);
        std::filesystem::remove_all(_folder);
    }

    std::filesystem::path _folder;
    std::vector<std::filesystem::path> _savedRoots;
};

TEST_F(AudioClipLoadTest, FindsTheFileUnderSoundsAndCachesByName) {
    const AudioClip* clip = AudioClip::Load("clip_load_test");
    EXPECT_EQ(clip->Name(), "clip_load_test");
    EXPECT_FLOAT_EQ(clip->Duration(), 0.75f);
    // A 44-byte header, then 750 mono frames of 2 bytes.
    EXPECT_EQ(clip->WavBytes().size(), 44u + 1500u);
    // The same pointer comes back, so callers asking for one name share one clip.
    EXPECT_EQ(AudioClip::Load("clip_load_test"), clip);
    EXPECT_TRUE(Log::TakeNew().empty());
}

TEST_F(AudioClipLoadTest, TheFileIsReadWhenTheClipIsFirstUsedAndAFileGoneByThenLeavesNoData) {
    // A separate file name is needed because Load caches by name; a clip that was already read
    // would hide the rewrite below.
    std::filesystem::copy_file(_folder / "Sounds" / "clip_load_test.wav", _folder / "Sounds" / "clip_load_test_later.wav");
    const AudioClip* later = AudioClip::Load("clip_load_test_later");
    const std::vector<std::uint8_t> shorter = WavBytes(1000, 1, 500);
    std::ofstream(_folder / "Sounds" / "clip_load_test_later.wav", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(shorter.data()), static_cast<std::streamsize>(shorter.size()));
    // 500 frames at 1000 a second: the rewritten file is measured, not the one present at Load.
    EXPECT_FLOAT_EQ(later->Duration(), 0.5f);
    EXPECT_EQ(later->WavBytes(), shorter);

    std::filesystem::copy_file(_folder / "Sounds" / "clip_load_test.wav", _folder / "Sounds" / "clip_load_test_gone.wav");
    const AudioClip* gone = AudioClip::Load("clip_load_test_gone");
    // Load has already found the file, so this ends as a failed read and not as a clip that was
    // not found.
    std::filesystem::remove(_folder / "Sounds" / "clip_load_test_gone.wav");
    EXPECT_FALSE(gone->HasData());
    EXPECT_EQ(gone->Duration(), 0.0f);
    const std::vector<std::string> lines = Log::TakeNew();
    // HasData and Duration both ran into the failed read, yet it is reported once.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("Audio clip could not be read: ")) << lines[0];
}

TEST_F(AudioClipLoadTest, TheLengthComesFromTheHeaderAndTheBytesWhenFirstAskedFor) {
    std::filesystem::copy_file(_folder / "Sounds" / "clip_load_test.wav", _folder / "Sounds" / "clip_load_test_header.wav");
    const AudioClip* clip = AudioClip::Load("clip_load_test_header");
    // Answered while the file still exists, without fetching all its bytes; the removal below
    // would otherwise go unnoticed.
    EXPECT_FLOAT_EQ(clip->Duration(), 0.75f);
    EXPECT_TRUE(clip->HasData());
    EXPECT_TRUE(Log::TakeNew().empty());
    // Gone before its bytes were read: no data from then on, and one line saying why.
    std::filesystem::remove(_folder / "Sounds" / "clip_load_test_header.wav");
    EXPECT_TRUE(clip->WavBytes().empty());
    // The answer changed from true to false on the same const clip, so an earlier HasData is no
    // promise that the bytes can be had.
    EXPECT_FALSE(clip->HasData());
    EXPECT_EQ(clip->Duration(), 0.0f);
    const std::vector<std::string> lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("Audio clip could not be read: ")) << lines[0];
}

TEST_F(AudioClipLoadTest, AMissingFileGivesANamedClipWithoutDataAndOneLogLine) {
    const AudioClip* clip = AudioClip::Load("clip_load_test_missing");
    EXPECT_EQ(clip->Name(), "clip_load_test_missing");
    EXPECT_FALSE(clip->HasData());
    EXPECT_EQ(clip->Duration(), 0.0f);
    // The failed lookup is cached as well, which is why the second Load adds no line to the log.
    EXPECT_EQ(AudioClip::Load("clip_load_test_missing"), clip);
    EXPECT_EQ(Log::TakeNew(), std::vector<std::string>{"Audio clip not found: Sounds/clip_load_test_missing"});
}

} // namespace
} // namespace engine
