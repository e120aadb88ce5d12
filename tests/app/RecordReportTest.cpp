/*
 * Checks the JSON description of the player record: its member names and their order, the values
 * of a fresh record, and a saved play once one is set.
 */
#include "app/RecordReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/progress/RecordFixture.h"

namespace {

class RecordReportTest : public RecordFixture {};

// An ordered_json iterates in insertion order, so comparing this list checks the order of the
// members as well as their names.
std::vector<std::string> Keys(const nlohmann::ordered_json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    return keys;
}

TEST_F(RecordReportTest, ShowsEveryMemberUnderItsOwnName) {
    auto& record = UITemplate::Scores::Instance();
    record.SetCoin(65);
    nlohmann::ordered_json described = RecordReport::Describe();
    EXPECT_EQ(Keys(described),
              (std::vector<std::string>{"CurrentLevelIndex", "CurrentLevelGroupIndex", "Coin", "StarLevel",
                                        "CurrentStar", "TotalStar", "LastSpin", "LastSaveDate", "FromSave",
                                        "HasNewHighScore", "GamePlaySave", "BestScore", "Language", "IsSound",
                                        "IsMusic"}));
    EXPECT_EQ(described["Coin"], 65);
    EXPECT_EQ(described["LastSpin"], "0001-01-01T00:00:00");
    EXPECT_TRUE(described["GamePlaySave"].is_null());

    QuandleGamePlaySave play;
    play.TimeCRunning = 14.3f;
    play.SetCorrect(2);
    record.SetGamePlaySave(play);
    described = RecordReport::Describe();
    EXPECT_EQ(described["GamePlaySave"]["Correct"], 2);
    // Position 1 is just after the opening brace, so TimeCRunning must come first. The text must
    // read 14.3; the float widened to a double would print as 14.300000190734863.
    EXPECT_EQ(described["GamePlaySave"].dump().find("\"TimeCRunning\":14.3,"), 1u);
}

} // namespace
