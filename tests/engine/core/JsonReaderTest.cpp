/*
 * Reads members out of parsed JSON into variables that already hold defaults, and checks the
 * return value, the variable and the log together. A missing member is silent, while one of the
 * wrong kind leaves the default and is logged with the reader's name in front.
 */
#include "engine/core/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using engine::Color;
using engine::JsonReader;
using engine::Log;

struct ReadCase {
    const char* Json;
    bool Written;
    const char* Logged; // empty when nothing is logged
};

class JsonReaderTextTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReaderTextTest, WritesOnlyAUsableMemberAndComplainsAboutAWrongOne) {
    const auto object = nlohmann::json::parse(GetParam().Json);
    std::string text = "default";
    std::int32_t number = -1;
    const JsonReader reader(object, "Pack");
    // Int is asked only when Text wrote nothing, so one test body serves both kinds of member. For
    // a wrong Name, the absent Count then adds no line of its own.
    const bool written = reader.Text("Name", text) || reader.Int("Count", number);
    EXPECT_EQ(written, GetParam().Written);
    if (!written) {
        EXPECT_TRUE(text == "default" && number == -1);
    }
    const auto lines = Log::TakeNew();
    EXPECT_EQ(lines.empty() ? "" : lines.front(), GetParam().Logged);
}

// The number cases sit on the edges of 32 bits: 2147483647 is accepted, and one more is refused
// instead of wrapping to a negative number. An array has no named members, so it behaves like an
// empty object.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonReaderTextTest,
    ::testing::Values(ReadCase{R"({})", false, ""},
                      ReadCase{R"({"Name": "Easy"})", true, ""},
                      ReadCase{R"({"Name": 7})", false, "Pack: Name is not a text; keeping the default"},
                      ReadCase{R"({"Count": 2147483647})", true, ""},
                      ReadCase{R"({"Count": 2.5})", false, "Pack: Count is not a whole number; keeping the default"},
                      ReadCase{R"({"Count": 2147483648})", false, "Pack: Count is out of the 32-bit range; keeping the default"},
                      ReadCase{R"({"Count": -2147483649})", false, "Pack: Count is out of the 32-bit range; keeping the default"},
                      ReadCase{R"([1, 2])", false, ""}));

TEST(JsonReaderTest, ColourIsFourNumbersAndAQuietReaderLogsNothing) {
    EXPECT_EQ(JsonReader::ColourOf(nlohmann::json::parse("[1, 0.5, 0, 1]")), (Color{1, 0.5f, 0, 1}));
    // Too few numbers, a text among them, no array at all, and too many.
    for (const char* bad : {"[1, 0.5, 0]", "[1, 0.5, 0, \"1\"]", "\"red\"", "[1, 2, 3, 4, 5]"})
        EXPECT_FALSE(JsonReader::ColourOf(nlohmann::json::parse(bad))) << bad;

    const auto object = nlohmann::json::parse(R"({"Main": [0, 0, 1, 1], "Second": [0, 0], "Name": 3})");
    Color main, second{1, 1, 1, 1};
    // Drops lines left by earlier code, so the comparison below sees only this test's.
    Log::TakeNew();
    EXPECT_TRUE(JsonReader(object, "Pack").Colour("Main", main));
    EXPECT_EQ(main, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(JsonReader(object, "Pack").Colour("Second", second));
    // No partial write: the two usable numbers of the short array do not reach the variable.
    EXPECT_EQ(second, (Color{1, 1, 1, 1}));
    EXPECT_EQ(Log::TakeNew(), std::vector<std::string>{"Pack: Second is not a colour of four numbers; keeping the default"});
    std::string name;
    EXPECT_FALSE(JsonReader(object, "").Text("Name", name));
    EXPECT_TRUE(Log::TakeNew().empty());
}

} // namespace
