/*
 * These tests cover the conversion of a player record to JSON text and back. Read accepts one JSON
 * object, sets the members it can use and tells by its result whether it took the record, took
 * part of it, found nothing or could not read the text, while ReadWhole refuses a text with one
 * bad member. Reading also acts outside the record, on the language, the sound switches and the
 * play-record events, so several tests listen to those before they read. Values of the right type
 * but out of range form a third group, which is dropped with a log line.
 */
#include "progress/GameScoresJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "progress/GameScores.h"
#include "tests/progress/RecordFixture.h"

using UITemplate::GameScores;
using UITemplate::GameScoresJson;
using Result = UITemplate::GameScoresJson::ReadResult;

namespace {

// The side effects that parsing has outside the record.
struct Outside {
    // Lists and not last values, so that a comparison with {false} proves both the value and that
    // exactly one event came.
    std::vector<bool> Effects, Music;
    int CorrectChanges = 0, IncorrectChanges = 0;

    // Only events raised after this point are heard, so the object has to exist before the read
    // under test.
    Outside() {
        UITemplate::SoundManager::ToggleEffects.Subscribe(this, 0, [this](bool on) { Effects.push_back(on); });
        UITemplate::SoundManager::ToggleMusic.Subscribe(this, 0, [this](bool on) { Music.push_back(on); });
        QuandleGamePlaySave::OnCorrectChanged.Subscribe(this, 0, [this] { ++CorrectChanges; });
        QuandleGamePlaySave::OnIncorrectChanged.Subscribe(this, 0, [this] { ++IncorrectChanges; });
    }
};

class GameScoresJsonTest : public RecordFixture {
protected:
    // For tests that need only the result. Those that check the error text call
    // GameScoresJson::Read directly.
    static Result Read(std::string_view text, GameScores& record) {
        std::string error;
        return GameScoresJson::Read(text, record, error);
    }
};

// The whole text is compared, which pins the order of the members, the absence of spaces and the
// form of each value.
TEST_F(GameScoresJsonTest, WritesCompactTextWithEveryStoredMemberInOrder) {
    GameScores record;
    record.SetLastSaveDate(SaveTime);
    EXPECT_EQ(GameScoresJson::Write(record),
              std::string("{\"LastSaveDate\":\"") + SaveTimeText +
                  "\",\"FromSave\":false,\"HasNewHighScore\":false,\"GamePlaySave\":null,\"BestScore\":0,"
                  "\"Language\":\"en\",\"IsSound\":true,\"IsMusic\":true}");

    record.SetGamePlaySave(QuandleGamePlaySave{});
    record.SetFromSave(true);
    // Nothing here sets HasNewHighScore. It turns true in the text below because 21 beats the
    // earlier best of 0.
    record.SetBestScore(21);
    record.SetIsMusic(false);
    record.SetLanguage("zh-cn");
    EXPECT_EQ(GameScoresJson::Write(record),
              std::string("{\"LastSaveDate\":\"") + SaveTimeText +
                  "\",\"FromSave\":true,\"HasNewHighScore\":true,\"GamePlaySave\":{\"TimeCRunning\":15.0,"
                  "\"NumberItemInRow\":3,\"TotalItem\":0,\"Correct\":0,\"Incorrect\":0},\"BestScore\":21,"
                  "\"Language\":\"zh-cn\",\"IsSound\":true,\"IsMusic\":false}");
}

// Text is the exact spelling expected for Value in the JSON.
struct FloatCase {
    float Value;
    const char* Text;
};

// The shortest form is the one with the fewest digits that still reads back as the same float.
// Widened to double, 14.3f would come out as 14.300000190734863. Whole numbers keep their ".0".
TEST_F(GameScoresJsonTest, WritesSinglePrecisionInItsShortestForm) {
    const FloatCase cases[] = {
        {14.3f, "14.3"}, {15.0f, "15.0"}, {0.0f, "0.0"}, {-2.5f, "-2.5"},
        {0.1f, "0.1"},   {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"},
    };
    for (const FloatCase& c : cases) {
        GameScores record;
        QuandleGamePlaySave play;
        play.TimeCRunning = c.Value;
        record.SetGamePlaySave(play);
        const std::string text = GameScoresJson::Write(record);
        // The comma after the number is part of the search, so "14.3" cannot match the beginning
        // of a longer number.
        EXPECT_NE(text.find(std::string("{\"TimeCRunning\":") + c.Text + ","), std::string::npos) << text;

        // A countdown outside 0 to 15 s is no game's: the reader drops it (tested below).
        if (c.Value < 0.0f || c.Value > 15.0f) continue;
        // Five of the seven values get this far, since -2.5 and 3.4028235e38 lie outside the
        // range. Both ends of it, 0 and 15, are included. The comparison is exact, so the text
        // must not lose a single bit.
        GameScores back;
        ASSERT_EQ(Read(text, back), Result::Record) << text;
        ASSERT_TRUE(back.HasGamePlaySave()) << text;
        EXPECT_EQ(back.GamePlaySave()->TimeCRunning, c.Value) << c.Text;
    }
}

// A code that names no dictionary never reaches the record: the text stays valid and English.
TEST_F(GameScoresJsonTest, ALanguageCodeThatNamesNoDictionaryIsWrittenAsEnglish) {
    GameScores record;
    // The code holds a quote, a backslash, a line break, a control character and a letter outside
    // ASCII, most of which would break the JSON if they were copied into it as they are.
    record.SetLanguage("a\"b\\c\n\x01\xc3\xa9");
    const std::string text = GameScoresJson::Write(record);
    EXPECT_NE(text.find("\"Language\":\"en\""), std::string::npos) << text;
    // The last argument switches exceptions off, so bad text would give a discarded value instead
    // of a throw.
    EXPECT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded());
}

TEST_F(GameScoresJsonTest, ReadsBackEveryStoredMember) {
    GameScores written;
    written.SetLastSaveDate(SaveTime);
    written.SetFromSave(true);
    written.SetBestScore(9);
    written.SetIsSound(false);
    QuandleGamePlaySave play;
    play.TimeCRunning = 14.3f;
    // The play record's values have to fit together, or the reader drops it: 5 in a row goes with
    // 5 x 5 = 25 items, and Incorrect has to stay below 3.
    play.NumberItemInRow = 5;
    play.TotalItem = 25;
    play.SetCorrect(7);
    play.SetIncorrect(2);
    written.SetGamePlaySave(play);
    written.SetLanguage("fr");
    const std::string text = GameScoresJson::Write(written);
    // Puts the language back to English, so that the "fr" expected below can only come from the
    // text.
    MultiLanguage::MultiLanguageManager::ResetProcessState();

    GameScores read;
    ASSERT_EQ(Read(text, read), Result::Record);
    EXPECT_EQ(read.LastSaveDate().Ticks(), SaveTime.Ticks());
    // The text carries the offset +05:30, which is also the fixture's time zone, so the date comes
    // back as local time with the same ticks.
    EXPECT_EQ(read.LastSaveDate().Kind(), UITemplate::DateTimeKind::Local);
    EXPECT_TRUE(read.FromSave());
    EXPECT_TRUE(read.HasNewHighScore());
    EXPECT_EQ(read.BestScore(), 9);
    EXPECT_FALSE(read.IsSound());
    EXPECT_TRUE(read.IsMusic());
    EXPECT_EQ(read.Language(), "fr");
    ASSERT_TRUE(read.HasGamePlaySave());
    EXPECT_EQ(read.GamePlaySave()->TimeCRunning, 14.3f);
    EXPECT_EQ(read.GamePlaySave()->NumberItemInRow, 5);
    EXPECT_EQ(read.GamePlaySave()->TotalItem, 25);
    EXPECT_EQ(read.GamePlaySave()->Correct(), 7);
    EXPECT_EQ(read.GamePlaySave()->Incorrect(), 2);
    // Writing the record again compares all stored members at once, including the spelling of the
    // date.
    EXPECT_EQ(GameScoresJson::Write(read), text);
}

// Setting a best score in play raises the new-best flag, but loading one must not. The first two
// rows show that this holds whichever member stands first, and the last that 12 over the default 0
// leaves an absent flag false.
TEST_F(GameScoresJsonTest, LoadingABestScoreKeepsTheStoredNewBestFlag) {
    const struct {
        const char* Text;
        bool Flag;
    } rows[] = {
        {R"({"HasNewHighScore":false,"BestScore":12})", false},
        {R"({"BestScore":12,"HasNewHighScore":false})", false},
        {R"({"HasNewHighScore":true,"BestScore":12})", true},
        {R"({"BestScore":12})", false},
    };
    for (const auto& row : rows) {
        GameScores record;
        int announced = 0;
        record.BestScoreChanged.Subscribe(this, 0, [&] { ++announced; });
        ASSERT_EQ(Read(row.Text, record), Result::Record) << row.Text;
        EXPECT_EQ(record.BestScore(), 12) << row.Text;
        EXPECT_EQ(record.HasNewHighScore(), row.Flag) << row.Text;
        EXPECT_EQ(announced, 1) << "the best-score labels still hear of it: " << row.Text;
    }
}

// Members are applied one after another in the order of the text. The second value wins, even
// though 0 is lower than 3, and each of the two is announced.
TEST_F(GameScoresJsonTest, AppliesARepeatedMemberEachTimeItStands) {
    GameScores repeated;
    int announced = 0;
    repeated.BestScoreChanged.Subscribe(this, 0, [&] { ++announced; });
    ASSERT_EQ(Read(R"({"BestScore":3,"BestScore":0})", repeated), Result::Record);
    EXPECT_EQ(repeated.BestScore(), 0);
    EXPECT_EQ(announced, 2);
}

TEST_F(GameScoresJsonTest, ParsingSwitchesLanguageSoundAndRaisesPlayRecordEvents) {
    Outside heard;
    GameScores record;
    ASSERT_EQ(Read(R"({"Language":"ja","IsSound":false,"IsMusic":true,)"
                   R"("GamePlaySave":{"Correct":4,"Incorrect":0}})",
                   record),
              Result::Record);
    EXPECT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "ja");
    // Reading a record also writes the language to the device's store, just as choosing it by hand
    // does.
    EXPECT_EQ(Store().GetString("Language"), "ja");
    EXPECT_EQ(heard.Effects, std::vector<bool>{false});
    // Music is announced although true is its default. The play record differs: Correct goes from
    // 0 to 4 and raises one event, while Incorrect stays at 0 and raises none.
    EXPECT_EQ(heard.Music, std::vector<bool>{true});
    EXPECT_EQ(heard.CorrectChanges, 1);
    EXPECT_EQ(heard.IncorrectChanges, 0);
}

// Case is ignored inside the play record as well, and a whole number such as 3 is accepted for the
// countdown. "Coin" holds a text, yet the result is Record and not PartlyRead, because the values
// of members that are not stored are never examined.
TEST_F(GameScoresJsonTest, MatchesNamesWithoutCaseAndSkipsUnknownAndUnstoredMembers) {
    Outside heard;
    GameScores record;
    ASSERT_EQ(Read(R"({"bestscore":7,"ISSOUND":false,"gameplaysave":{"correct":2,"TIMECRUNNING":3},)"
                   R"("Coin":"lots","StarLevel":9,"CurrentStar":2,"LastSpin":5,"Extra":[1,{"a":[2]}]})",
                   record),
              Result::Record);
    EXPECT_EQ(record.BestScore(), 7);
    EXPECT_FALSE(record.IsSound());
    EXPECT_EQ(record.GamePlaySave()->Correct(), 2);
    EXPECT_EQ(record.GamePlaySave()->TimeCRunning, 3.0f);
    EXPECT_EQ(record.GamePlaySave()->NumberItemInRow, 3);
    EXPECT_EQ(record.Coin(), 50);
    EXPECT_EQ(record.StarLevel(), 1);
    EXPECT_EQ(record.CurrentStar(), 0);
    EXPECT_EQ(record.LastSpin().Ticks(), 0);
    // Absent members keep their defaults and cause nothing.
    EXPECT_TRUE(record.IsMusic());
    EXPECT_TRUE(heard.Music.empty());
}

// A reader that called itself once per level could run out of stack at this depth. BestScore
// stands after the nested value, so reading 6 proves that the reader found where that value ends.
TEST_F(GameScoresJsonTest, DeeplyNestedUnknownMemberIsSkipped) {
    const int depth = 100000;
    std::string nested;
    for (int i = 0; i < depth; ++i) nested += "{\"a\":";
    // The innermost value is an empty array, followed by one closing brace for each opened object.
    nested += "[]" + std::string(depth, '}');
    GameScores record;
    ASSERT_EQ(Read(R"({"Deep":)" + nested + R"(,"BestScore":6})", record), Result::Record);
    EXPECT_EQ(record.BestScore(), 6);
}

// Having no record is not a fault, so the result differs from Unreadable and the error text stays
// empty.
TEST_F(GameScoresJsonTest, EmptyTextOrNullGivesNothing) {
    for (const char* text : {"", "  \n", "null", " null "}) {
        GameScores record;
        std::string error;
        EXPECT_EQ(GameScoresJson::Read(text, record, error), Result::Nothing) << '"' << text << '"';
        EXPECT_TRUE(error.empty()) << error;
    }
}

// The members before the fault would switch the language and the sound, and set the best score.
constexpr const char* Effects = R"("Language":"fr","IsSound":false,"BestScore":4)";

// In the last four cases the fault comes after members that are valid in themselves. The whole
// text therefore has to be checked before the first member is applied, or the language would
// already be French when the fault is found.
TEST_F(GameScoresJsonTest, TextThatIsNotOneJsonObjectIsUnreadableAndChangesNothing) {
    const std::string cases[] = {
        "{",
        "not json",
        "[]",
        "5",
        R"("text")",
        std::string("{") + Effects + "} trailing",
        std::string("{") + Effects + " /* note */}",
        std::string("{") + Effects + ",}",
        std::string("{") + Effects + ",\"Extra\":\"\xff\"}", // not UTF-8
    };
    for (const std::string& text : cases) {
        Outside heard;
        GameScores record;
        std::string error;
        EXPECT_EQ(GameScoresJson::Read(text, record, error), Result::Unreadable) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "en") << text;
        EXPECT_TRUE(heard.Effects.empty()) << text;
        EXPECT_EQ(record.BestScore(), 0) << text;
    }
}

// One member that cannot be read keeps its default; every other member is read as stored.
TEST_F(GameScoresJsonTest, AMemberOfTheWrongTypeKeepsItsDefaultAndTheRestIsRead) {
    using Json = nlohmann::ordered_json;
    // Apart from HasNewHighScore, each value differs from its default, so a member lost by mistake
    // would show. An ordered_json keeps the members in the order written here, where a plain json
    // would sort them by name.
    const Json good = Json::parse(
        R"({"LastSaveDate":"2026-05-01T10:00:00Z","FromSave":true,"HasNewHighScore":false,)"
        R"("GamePlaySave":{"TimeCRunning":9.5,"NumberItemInRow":4,"TotalItem":9,"Correct":5,"Incorrect":1},)"
        R"("BestScore":12,"Language":"de","IsSound":false,"IsMusic":false})");
    // Bad and Default are JSON texts. 2147483648 is one more than a 32-bit int can hold, and 1e39
    // is beyond the largest float, about 3.4e38, though a double holds it. Nothing is converted to
    // fit: "12" is no number, 1 is no true, and 1.5 is not rounded.
    const struct {
        const char* Path; // a member, or a member of the play record after a point
        const char* Bad;
        const char* Default;
    } cases[] = {
        {"BestScore", "2147483648", "0"},
        {"BestScore", R"("12")", "0"},
        {"BestScore", "1e308", "0"},
        {"BestScore", "1.5", "0"},
        {"Language", R"("")", R"("en")"},
        {"Language", R"("..")", R"("en")"},
        {"Language", "5", R"("en")"},
        {"LastSaveDate", R"("9999-99-99")", R"("0001-01-01T00:00:00")"},
        {"LastSaveDate", "null", R"("0001-01-01T00:00:00")"},
        {"GamePlaySave", "[]", "null"},
        {"GamePlaySave", "5", "null"},
        {"FromSave", R"("true")", "false"},
        {"IsSound", "1", "true"},
        {"IsMusic", "null", "true"},
        {"GamePlaySave.TimeCRunning", "1e39", "15.0"},
        {"GamePlaySave.NumberItemInRow", R"("4")", "3"},
        {"GamePlaySave.Correct", "true", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Path) + " = " + c.Bad);
        const std::string path = c.Path;
        const auto point = path.find('.');
        // Finds the value to replace: "BestScore" gives record["BestScore"], and
        // "GamePlaySave.Correct" gives record["GamePlaySave"]["Correct"]. It returns a reference,
        // so assigning to the result edits the object in place.
        const auto member = [&](Json& record) -> Json& {
            return point == std::string::npos ? record[path] : record[path.substr(0, point)][path.substr(point + 1)];
        };
        Json bad = good, expected = good;
        member(bad) = Json::parse(c.Bad);
        member(expected) = Json::parse(c.Default);
        // Otherwise the "de" of the previous case would still be set when a bad language code is
        // expected to leave "en".
        MultiLanguage::MultiLanguageManager::ResetProcessState();

        GameScores record;
        std::string error;
        EXPECT_EQ(GameScoresJson::Read(bad.dump(), record, error), Result::PartlyRead);
        // The error is just the path of the failed member, with a point before a member of the
        // play record.
        EXPECT_EQ(error, path);
        // Written out before the reference is read, because that read can switch the language of
        // the whole process.
        const std::string read = GameScoresJson::Write(record);
        GameScores reference;
        // The expected text has the default in place of the bad value and must itself read without
        // a complaint. Comparing the two written texts then covers all the other members too.
        ASSERT_EQ(Read(expected.dump(), reference), Result::Record);
        EXPECT_EQ(read, GameScoresJson::Write(reference));
    }
}

// A copy that would replace a whole record is refused whole, with no side effects.
TEST_F(GameScoresJsonTest, ReadWholeRefusesAMemberOfTheWrongTypeAndChangesNothing) {
    // One fault is at the top level and one inside the play record. Read would answer PartlyRead
    // for both.
    for (const char* member : {R"("BestScore":"12")", R"("GamePlaySave":{"TimeCRunning":1e39})"}) {
        Outside heard;
        GameScores record;
        std::string error;
        // The bad member comes last, so a reader that applied members as it went would already
        // have switched the language and the sound.
        const std::string text = std::string("{") + Effects + "," + member + "}";
        EXPECT_EQ(GameScoresJson::ReadWhole(text, record, error), Result::Unreadable) << text;
        // The number that is too large for a float is reported in the same way as the text in
        // place of a number.
        EXPECT_NE(error.find("wrong type"), std::string::npos) << error;
        EXPECT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "en") << text;
        EXPECT_TRUE(heard.Effects.empty()) << text;
        EXPECT_EQ(record.BestScore(), 0) << text;
    }
}

TEST_F(GameScoresJsonTest, APlayRecordNoGameCanProduceIsDroppedWithOneLineAndTheRestKept) {
    // These values have the right types but lie outside what a game can reach. Several sit just
    // past a limit: 8 in a row where 7 is kept, 3 wrong answers where 2 are kept. 46341 is the
    // first number whose square, 2147488281, no longer fits a 32-bit int, so the row length has to
    // be checked before it is multiplied.
    const char* impossible[] = {
        R"({"NumberItemInRow":0})",       R"({"NumberItemInRow":-1})",      R"({"NumberItemInRow":8})",
        R"({"NumberItemInRow":200})",     R"({"NumberItemInRow":46341})",   R"({"NumberItemInRow":3,"TotalItem":10})",
        R"({"NumberItemInRow":5,"TotalItem":9})", R"({"Correct":-1})",      R"({"Correct":1000000000})",
        R"({"Incorrect":-1})",            R"({"Incorrect":3})",             R"({"TimeCRunning":-0.5})",
        R"({"TimeCRunning":3e38})",       R"({"TimeCRunning":15.5})",
    };
    for (const char* play : impossible) {
        GameScores record;
        // Empties the log, so that the single line counted below belongs to this read.
        engine::Log::TakeNew();
        const std::string text = std::string(R"({"GamePlaySave":)") + play + R"(,"BestScore":12,"IsMusic":false})";
        // A dropped play record still counts as Record, since PartlyRead is for members that
        // cannot be read at all.
        EXPECT_EQ(Read(text, record), Result::Record) << text;
        EXPECT_FALSE(record.HasGamePlaySave()) << text;
        EXPECT_EQ(record.BestScore(), 12) << text;
        EXPECT_FALSE(record.IsMusic()) << text;
        const auto lines = engine::Log::TakeNew();
        ASSERT_EQ(lines.size(), 1u) << text;
        // Searching backwards from position 0 can only match at the very beginning, so this checks
        // the prefix and leaves the reason after it open.
        EXPECT_EQ(lines[0].rfind("GameSave play record dropped: ", 0), 0u) << lines[0];
    }
}

TEST_F(GameScoresJsonTest, EveryPlayRecordAGameCanSaveIsKept) {
    // These are the accepted extremes: a countdown of 0 and of 15, and 2 wrong answers. With 7 in
    // a row, both 49 items, which is 7 x 7, and 36, which is 6 x 6, are kept.
    const char* possible[] = {
        R"({"TimeCRunning":15.0,"NumberItemInRow":3,"TotalItem":0,"Correct":0,"Incorrect":0})",
        R"({"TimeCRunning":0.0,"NumberItemInRow":3,"TotalItem":9,"Correct":1000000,"Incorrect":2})",
        R"({"TimeCRunning":7.25,"NumberItemInRow":7,"TotalItem":36,"Correct":40,"Incorrect":1})",
        R"({"TimeCRunning":7.25,"NumberItemInRow":7,"TotalItem":49,"Correct":41,"Incorrect":1})",
    };
    for (const char* play : possible) {
        GameScores record;
        EXPECT_EQ(Read(std::string(R"({"GamePlaySave":)") + play + "}", record), Result::Record);
        EXPECT_TRUE(record.HasGamePlaySave()) << play;
    }
    // The log is not emptied inside the loop, so this speaks for all four reads.
    EXPECT_TRUE(engine::Log::TakeNew().empty());
}

TEST_F(GameScoresJsonTest, ANegativeBestScoreIsDroppedWithOneLineAndTheRestKept) {
    GameScores record;
    engine::Log::TakeNew();
    // -5 is a readable number, so the result is Record. The score stays at its default, and the
    // member after it is still applied.
    EXPECT_EQ(Read(R"({"BestScore":-5,"IsSound":false})", record), Result::Record);
    EXPECT_EQ(record.BestScore(), 0);
    EXPECT_FALSE(record.IsSound());
    EXPECT_EQ(engine::Log::TakeNew(), std::vector<std::string>{"GameSave best score dropped: -5 is below 0"});
}

} // namespace
