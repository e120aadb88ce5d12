/*
 * Checks how a leaderboard presents the player's own result: a highlighted row within the ten
 * shown, a footer below them, or neither. The tests report a score straight to the social
 * functions, give it a moment to arrive, and open the board through the buttons a player would
 * use. The report has to come before the board is opened, as that visit is the one examined. The
 * other players' entries are fixed, so each chosen score leads to a known place.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/SocialFunctions.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;
using UITemplate::SocialFunctions;

// Ends in a slash so that child names can be appended. It is a plain C string, so one side of each
// addition has to be a std::string.
constexpr const char* Content = "Canvas/LeaderBoardPanel/Card/Content/";
const std::string Yellow = "#FFD84DFF";
const std::string White = "#FFFFFFFF";

// Signed in through the first start's prompt; the player's best on each board as the case needs.
class LeaderBoardScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Run(1.0);
        game.Click("Canvas/GamePlatformPanel/Card/Connect");
        // Past the home screen's introduction, which holds screen changes.
        game.Run(4.0);
        ASSERT_EQ(game.State()["GameState"], "Home");
    }

    // Opens a board from the chooser: the "Top 10" button or a pack's.
    void Open(const std::string& button) {
        // Works from the home screen and from the chooser, so after going back from one board a
        // test can open the next directly.
        if (game.State()["GameState"] != "LeaderBoards") {
            game.Click("Canvas/HomePanel/LeaderBoards");
            game.Run(1.0);
        }
        game.Click("Canvas/LeaderBoardsPanel/" + button);
        game.Run(1.0);
    }
    // Positions count from 1, and part names a child of the row, so Row(2, "Nickname") reads
    // Highscore2/Nickname under the content.
    Json Row(int position, const std::string& part) {
        return game.Ok({{"cmd", "get"}, {"path", Content + ("Highscore" + std::to_string(position)) + "/" + part}});
    }
    // False as well when a parent is hidden. The object itself has to exist, since Ok records a
    // failure for an unknown path.
    bool Shown(const std::string& path) { return game.Ok({{"cmd", "get"}, {"path", path}})["activeInHierarchy"]; }
    int Rows() {
        const Json content = game.Ok({{"cmd", "get"}, {"path", "Canvas/LeaderBoardPanel/Card/Content"}});
        int rows = 0;
        // The comparison yields 0 or 1, so children such as the footer and its line add nothing.
        for (const auto& child : content["children"]) rows += child.get<std::string>().find("Highscore") != std::string::npos;
        return rows;
    }

    TempDataDir dir;
    GameProcess game{dir.Path(), 7, false};
};

TEST_F(LeaderBoardScenarioTest, TheBestPlayerHasTheCupAndNoFooter) {
    // Reaches the running game directly, with no driver command, because the services it reports
    // to are shared by the whole process.
    SocialFunctions::ReportProgress("Top 10", 100);
    game.Run(0.2);
    Open("Top10");
    EXPECT_EQ(game.State()["GameState"], "LeaderBoard");
    EXPECT_EQ(Rows(), 10);
    EXPECT_EQ(Row(1, "Nickname")["text"], "Player");
    EXPECT_EQ(Row(1, "Nickname")["color"], Yellow);
    EXPECT_TRUE(Shown(Content + std::string("Highscore1/Cup")));
    EXPECT_FALSE(Shown(Content + std::string("Highscore2/Cup")));
    EXPECT_EQ(Row(2, "Nickname")["color"], White);
    EXPECT_EQ(Row(2, "Nickname")["text"], "Alexandr...") << "a 400-unit box keeps 8 characters";
    EXPECT_EQ(Row(9, "Nickname")["text"], "Unknown") << "no profile for this player";
    EXPECT_FALSE(Shown(Content + std::string("YourScore")));
    EXPECT_FALSE(Shown(Content + std::string("Line")));
}

// A score of 4 gives place 12, outside the ten rows, so no row is highlighted and the footer
// carries the place and the score.
TEST_F(LeaderBoardScenarioTest, OwnPlaceBeyondTenGivesTheFooter) {
    SocialFunctions::ReportProgress("Hard", 4);
    game.Run(0.2);
    Open("Boards/Hard");
    EXPECT_EQ(Rows(), 10);
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(Row(row, "Nickname")["color"], White) << row;
    EXPECT_TRUE(Shown(Content + std::string("Line")));
    EXPECT_TRUE(Shown(Content + std::string("YourScore")));
    EXPECT_EQ(game.Text(Content + std::string("YourScore/YouOnPlace")), "Your place: 12");
    EXPECT_EQ(game.Text(Content + std::string("YourScore/YourRank")), "4");
    const Json children = game.Ok({{"cmd", "get"}, {"path", "Canvas/LeaderBoardPanel/Card/Content"}})["children"];
    ASSERT_GE(children.size(), 2u);
    // Line and YourScore have to be the last two children, in this order, so that the footer comes
    // after the rows.
    EXPECT_EQ(children[children.size() - 2], "Line");
    EXPECT_EQ(children.back(), "YourScore");
}

// Three boards in one game cover three cases: 10 points on Easy land on the last visible row, 22
// on Normal share rank 7 with another player, and Expert has no score of the player's. Visiting
// them in turn also shows that rows and highlights do not carry over.
TEST_F(LeaderBoardScenarioTest, RanksTenSharedAndNoneHighlightAsTheyShould) {
    SocialFunctions::ReportProgress("Easy", 10);
    SocialFunctions::ReportProgress("Normal", 22);
    game.Run(0.2);

    Open("Boards/Easy");
    EXPECT_EQ(Row(10, "Nickname")["color"], Yellow) << "rank 10 exactly";
    EXPECT_EQ(Row(9, "Nickname")["color"], White);
    EXPECT_FALSE(Shown(Content + std::string("YourScore")));

    game.Ok({{"cmd", "back"}});
    game.Run(1.0);
    Open("Boards/Normal");
    EXPECT_EQ(Rows(), 10) << "the previous visit's rows are gone";
    EXPECT_EQ(Row(7, "Number")["text"], "7");
    EXPECT_EQ(Row(8, "Number")["text"], "7");
    EXPECT_EQ(Row(7, "Nickname")["color"], Yellow);
    // The highlight goes by rank and not by player, so both rows numbered 7 are yellow.
    EXPECT_EQ(Row(8, "Nickname")["color"], Yellow) << "the other player sharing the rank";
    EXPECT_EQ(Row(9, "Nickname")["color"], White);

    game.Ok({{"cmd", "back"}});
    game.Run(1.0);
    Open("Boards/Expert");
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(Row(row, "Nickname")["color"], White) << row;
    // With no score on this board there is no place to show, so the footer stays hidden although
    // no row is highlighted.
    EXPECT_FALSE(Shown(Content + std::string("YourScore")));
}

TEST_F(LeaderBoardScenarioTest, OfflineTheBoardButtonsDoNothing) {
    game.Click("Canvas/HomePanel/LeaderBoards");
    game.Run(1.0);
    // Switched off only after sign-in and after the chooser is open, so the lost network is what
    // stops the buttons, not a missing sign-in.
    game.Ok({{"cmd", "set"}, {"network", false}});
    game.Click("Canvas/LeaderBoardsPanel/Top10");
    game.Click("Canvas/LeaderBoardsPanel/Boards/Easy");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "LeaderBoards");
}

// Stands outside the fixture, whose SetUp would sign the player in.
TEST(LeaderBoardSignedOutTest, AReportWhileSignedOutSendsNothing) {
    TempDataDir dir;
    GameProcess game{dir.Path(), 7, true};
    game.Run(1.0);
    SocialFunctions::ReportProgress("Top 10", 30);
    const Json services = game.Ok({{"cmd", "services"}});
    // Empty pending calls and empty boards together show that the report was neither queued for
    // later nor recorded.
    EXPECT_EQ(services["pending"], Json::array());
    EXPECT_EQ(services["boards"], Json::array());
}

} // namespace
