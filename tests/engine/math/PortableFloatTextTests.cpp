/*
 * Holds the portable float formatter and reader against std::to_chars and std::from_chars, with
 * the library as the reference. The first test compares written texts over chosen values, powers
 * of two, seeded random bit patterns and hundredths. The second compares value, stop position and
 * error code of both readers, and the third leaves the library out and sends random floats through
 * the portable pair and back.
 */
#include "engine/math/FloatText.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

using namespace engine;

namespace {

std::string LibraryText(float value) {
    char text[32];
    // to_chars writes no terminating zero, so the string ends at the pointer it returns.
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

float FromBits(uint32_t bits) {
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

// The browser build writes every float with the portable formatter: it must match the library's.
TEST(PortableFloatTextTest, WritesWhatTheLibraryWrites) {
    const float special[] = {0.0f, -0.0f, 14.3f, 15.0f, 0.1f, 100.0f, 1e-7f, 1e10f, 123456789.0f, 1e7f, 1e8f,
                             0.001f, 1e-4f, 16777216.0f, 33554434.0f, 1e-45f, 1.17549435e-38f,
                             std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                             std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN()};
    for (const float value : special) EXPECT_EQ(PortableShortestFloatText(value), LibraryText(value)) << LibraryText(value);

    // Every power of two (the uneven intervals), and a broad sample of bit patterns.
    for (uint32_t exponent = 0; exponent < 255; ++exponent) {
        // The shift fills the exponent field and leaves sign and mantissa zero: 0 gives 0.0, 127
        // gives 1.0, 254 gives 2^127. 255 would be infinity, so the loop stops before it.
        const float value = FromBits(exponent << 23);
        ASSERT_EQ(PortableShortestFloatText(value), LibraryText(value));
    }
    std::mt19937 random(27);
    for (int i = 0; i < 100000; ++i) {
        const float value = FromBits(static_cast<uint32_t>(random()));
        // Random patterns bring NaNs of either sign and many payloads, whose text is not compared;
        // infinities stay in.
        if (std::isnan(value)) continue;
        ASSERT_EQ(PortableShortestFloatText(value), LibraryText(value));
    }
    // The values the game writes most: scores, times and sizes with a few decimals.
    for (int hundredths = -100000; hundredths <= 100000; ++hundredths) {
        // Runs from -1000 to 1000 in steps of 0.01; 1430 gives 14.3f.
        const float value = static_cast<float>(hundredths) / 100.0f;
        ASSERT_EQ(PortableShortestFloatText(value), LibraryText(value));
    }
}

TEST(PortableFloatTextTest, ReadsWhatTheLibraryReads) {
    const char* texts[] = {"14.3", "-0", "1e-40", "1e-50", "1e50", "3.4028236e38", "1.5e", "1e+", "1.e5", ".5", "5.",
                           "+1", " 1", "0x10", "", "-", ".", "e5", "inf", "-Infinity", "infin", "nan", "nan(abc)",
                           "nan(", "12abc", "1e400", "4.9e-324", "2.5e-324", "0.000000000000000000000000001",
                           "123456789012345678901234567890"};
    for (const char* text : texts) {
        const char* end = text + std::strlen(text);
        // Both start at 7, so a reader that touches its output on failure differs from from_chars,
        // which leaves it alone.
        float portable = 7.0f, library = 7.0f;
        const auto got = PortableReadFloat(text, end, portable);
        const auto want = std::from_chars(text, end, library);
        EXPECT_EQ(got.ptr, want.ptr) << text;
        EXPECT_EQ(got.ec, want.ec) << text;
        // Comparing bytes tells -0 from 0 and lets equal NaNs match.
        EXPECT_EQ(std::memcmp(&portable, &library, sizeof portable), 0) << text;

        // The range differs by type: "1e50" overflows a float but is an ordinary double.
        double portableDouble = 7.0, libraryDouble = 7.0;
        const auto gotDouble = PortableReadFloat(text, end, portableDouble);
        const auto wantDouble = std::from_chars(text, end, libraryDouble);
        EXPECT_EQ(gotDouble.ptr, wantDouble.ptr) << text;
        EXPECT_EQ(gotDouble.ec, wantDouble.ec) << text;
        if (!std::isnan(libraryDouble)) {
            EXPECT_EQ(portableDouble, libraryDouble) << text;
        }
    }
}

TEST(PortableFloatTextTest, ReadsBackEveryShortestText) {
    std::mt19937 random(3);
    for (int i = 0; i < 20000; ++i) {
        const float value = FromBits(static_cast<uint32_t>(random()));
        if (!std::isfinite(value)) continue;
        const std::string text = PortableShortestFloatText(value);
        float back = 0.0f;
        const auto read = PortableReadFloat(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(read.ec, std::errc{}) << text;
        // Too few digits in the text would read back as a neighbouring float.
        ASSERT_EQ(back, value) << text;
    }
}
