/*
 * Checks how progress is shown and earned: packs and their levels, the level-clear reward, and the
 * daily wheel. Tests move between screens by command or click, let a set time run, then read the
 * state and the scene objects as JSON. Some also write straight to the key-value store or the
 * Scores singleton, which works because the game runs inside the test's own process. Rewards,
 * scrolling and spins are timed, so the lengths passed to Run place each check before or after a
 * particular event and can't be changed freely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "progress/Scores.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// Paths ending in a slash take an object's name directly, as in Packs + "Hard". LevelList has no
// slash because the list itself is queried for its scroll position. It must stay above Levels,
// which is built from it.
const std::string Packs = "Canvas/PackagesPanel/Packages/";
const std::string LevelList = "Canvas/LevelsPanel/Board/LevelList";
const std::string Levels = LevelList + "/Content/";
const std::string Clear = "Canvas/LevelClearPanel/Card/";

// Holds only the directory. Each test builds its own game, so it can choose the constructor's
// options, prepare the store before the first frame, or start further games on other directories.
class ProgressScenarioTest : public ::testing::Test {
protected:
    TempDataDir dir;
};

// From home into the levels of the pack with that name.
void OpenPack(GameProcess& game, const std::string& pack) {
    // Jumps to the packs by command, so it doesn't depend on which screen is up, but the pack
    // itself is opened by a real click. The second after each step lets the screen change finish
    // before the next click or query.
    game.Ok({{"cmd", "goto"}, {"state", "Packages"}});
    game.Run(1.0);
    game.Click(Packs + pack);
    game.Run(1.0);
}

// Reads the state in the hierarchy, so an object that is switched on under a hidden parent counts
// as not active.
bool Active(GameProcess& game, const std::string& path) {
    return game.Ok({{"cmd", "get"}, {"path", path}})["activeInHierarchy"];
}

// Grows as the list moves towards its last level: dragging up raises it and dragging down lowers
// it.
double ScrollY(GameProcess& game) { return game.Ok({{"cmd", "get"}, {"path", LevelList}})["scrollPosition"]["y"]; }

// Sends one phase of a gesture. A caller sends "down", then the moves, then "up"; y grows
// downwards, so going from 1300 to 700 is a drag upwards.
void Pointer(GameProcess& game, const char* phase, double x, double y) {
    game.Ok({{"cmd", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}});
}

TEST_F(ProgressScenarioTest, AFreshInstallShowsNothingDoneAndOnlyLevelOneOpen) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    game.Ok({{"cmd", "goto"}, {"state", "Packages"}});
    game.Run(1.0);
    EXPECT_EQ(game.Text(Packs + "Hard/Progress/Count"), "0/50");
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", Packs + "Hard/EmojiDisc/Emoji"}})["sprite"], "emoji_hard");
    game.Click(Packs + "Hard");
    game.Run(1.0);
    EXPECT_EQ(game.Text("Canvas/LevelsPanel/Progress/Count"), "0/50");
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", Levels + "Level1"}})["color"], "#FFFFFFFF");
    const Json locked = game.Ok({{"cmd", "get"}, {"path", Levels + "Level2"}});
    EXPECT_NE(locked["color"], "#FFFFFFFF");
    // The lock tints the button but not its number, which stays white and readable.
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", Levels + "Level2/Number"}})["color"], "#FFFFFFFF");
    game.Ok({{"cmd", "goto"}, {"state", "Statistics"}});
    game.Run(1.0);
    for (const char* pack : {"Easy", "Normal", "Hard", "Expert"})
        EXPECT_EQ(game.Text(std::string("Canvas/StatisticsPanel/StatisticList/Content/") + pack + "/Time/Value"), "0:0");
    const Json state = game.State();
    // Packs are indexed from 0 in the order Easy, Normal, Hard, Expert, so 2 is Hard.
    EXPECT_EQ(state["Packs"][2]["CompletedLevel"], 0);
    EXPECT_EQ(state["Packs"][2]["AverageCompletedTime"], 0.0);
}

TEST_F(ProgressScenarioTest, ALockedLevelStartsNoGameAndAnOpenOneStartsTheGame) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    OpenPack(game, "Hard");
    game.Click(Levels + "Level2");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Levels");
    // Levels count from 1, and 0 means that none has been chosen. A refused tap must therefore
    // leave 0 here, while opening level 1 below gives 1.
    EXPECT_EQ(game.State()["CurrentLevelIndex"], 0);
    game.Click(Levels + "Level1");
    game.Run(1.0);
    const Json state = game.State();
    EXPECT_EQ(state["GameState"], "GamePlay");
    EXPECT_EQ(state["CurrentLevelIndex"], 1);
    EXPECT_EQ(state["CurrentLevelGroupIndex"], 2);
}

TEST_F(ProgressScenarioTest, TheLevelsScreenOpenedTwiceShowsOneSetOfButtons) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    // The second visit is the one that matters: buttons added again without removing the first set
    // would make 100 children instead of 50.
    for (int visit = 0; visit < 2; ++visit) {
        OpenPack(game, "Hard");
        EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", LevelList + "/Content"}})["children"].size(), 50u) << visit;
        game.Ok({{"cmd", "back"}});
        game.Run(1.0);
    }
}

TEST_F(ProgressScenarioTest, ADragScrollsTheListAndPressesNothingAndAFlingCoasts) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    OpenPack(game, "Hard");
    // 600 pixels up over level 1, in steps of 50.
    Pointer(game, "down", 540, 1300);
    // Twelve steps of 50 end at 1300 - 600 = 700, the same point at which the pointer is released
    // below.
    for (int step = 1; step <= 12; ++step) Pointer(game, "move", 540, 1300 - 50 * step);
    // The list travels 590 units; the last ten pull past its end, which gives only a little.
    EXPECT_GT(ScrollY(game), 590);
    EXPECT_LT(ScrollY(game), 600);
    Pointer(game, "up", 540, 700);
    game.Run(1.0);
    // Once released, the overpull springs back to the end of the range, from somewhere between 590
    // and 600 to 590.
    EXPECT_NEAR(ScrollY(game), 590, 0.05);
    EXPECT_EQ(game.State()["GameState"], "Levels");
    // The gesture began on level 1, which is open, so an index still at 0 shows that the drag
    // cancelled the press.
    EXPECT_EQ(game.State()["CurrentLevelIndex"], 0);

    // A quick flick down: the list keeps moving after the release, then stops.
    Pointer(game, "down", 540, 800);
    for (int step = 1; step <= 4; ++step) Pointer(game, "move", 540, 800 + 40 * step);
    Pointer(game, "up", 540, 960);
    // Read before more time runs, so the drop over the next ten frames is due to the coasting
    // alone and not to the drag.
    const double released = ScrollY(game);
    game.Frames(10);
    const double coasting = ScrollY(game);
    EXPECT_LT(coasting, released - 20);
    game.Run(4.0);
    const Json list = game.Ok({{"cmd", "get"}, {"path", LevelList}});
    EXPECT_TRUE(list["settled"]);
    // Strictly less than the earlier reading: the list was still moving after ten frames and came
    // to rest further on.
    EXPECT_LT(list["scrollPosition"]["y"].get<double>(), coasting);
}

TEST_F(ProgressScenarioTest, LevelFiftyIsOutOfReachUntilScrolledIntoView) {
    GameProcess game(dir.Path());
    // With 49 levels done, level 50 is open and can be started at the end of the test. Level 36 is
    // open too, so when the first tap starts nothing, the reason is that it missed the button and
    // not that a lock refused it.
    engine::KeyValueStore::Current().SetInt("Completed_HARD", 49);
    game.Run(GameProcess::IntroductionSeconds);
    OpenPack(game, "Hard");
    // Below the viewport: a tap where it lies hits something else, and plays nothing.
    const Json hidden = game.Send({{"cmd", "click"}, {"path", Levels + "Level36"}});
    EXPECT_NE(hidden["hit"], Levels + "Level36");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Levels");
    // The wheel brings the end of the list into view.
    game.Ok({{"cmd", "pointer"}, {"phase", "scroll"}, {"x", 540}, {"y", 1100}, {"dy", -20}});
    game.Run(0.5);
    // A normalised position of 0 is the bottom of the list, so level 50 is now inside the
    // viewport.
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", LevelList}})["normalizedPosition"]["y"], 0.0);
    const Json shown = game.Ok({{"cmd", "click"}, {"path", Levels + "Level50"}});
    EXPECT_EQ(shown["hit"], Levels + "Level50");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "GamePlay");
    EXPECT_EQ(game.State()["CurrentLevelIndex"], 50);
}

// The level-clear screen for a level of a pack, on a paused game: its reward runs on real time.
Json ShowLevelClear(GameProcess& game, int pack, int level) {
    game.Run(1.0);
    game.SeeTheWheelOffer();
    auto& record = UITemplate::Scores::Instance();
    // The pack and level must be set before the screen opens, since they decide the stars and
    // whether a next level is offered. They are written to the record directly, so no level has to
    // be played.
    record.SetCurrentLevelGroupIndex(pack);
    record.SetCurrentLevelIndex(level);
    game.Ok({{"cmd", "set"}, {"timeScale", 0}});
    game.Ok({{"cmd", "audio"}});
    const Json answer = game.Ok({{"cmd", "goto"}, {"state", "LevelClear"}});
    // The reward starts when the panel comes on, once the home screen has gone.
    for (int frame = 0; frame < 60 && !Active(game, "Canvas/LevelClearPanel"); ++frame) game.Frames(1);
    // This is the reply to the goto command, taken before the wait for the panel, so it doesn't
    // describe the panel once shown.
    return answer;
}

TEST_F(ProgressScenarioTest, ALevelClearedFirstTimeAddsStarsAndARankUpCelebrates) {
    GameProcess game(dir.Path());
    ShowLevelClear(game, 2, 5); // Hard: three stars, a whole first star level
    EXPECT_TRUE(Active(game, Clear + "NextLevel"));
    // Brackets the moment the stars are added: at 0.15 seconds the star level is still 1, and at
    // 0.25 it is 2. The bonus must still be hidden then, and has appeared by 0.55.
    game.Run(0.15);
    EXPECT_EQ(game.State()["StarLevel"], 1);
    game.Run(0.1);
    EXPECT_EQ(game.State()["StarLevel"], 2);
    EXPECT_EQ(game.State()["Coin"], 50);
    EXPECT_FALSE(Active(game, Clear + "Bonus"));
    game.Run(0.3);
    ASSERT_TRUE(Active(game, Clear + "Bonus"));
    const std::string bonus = game.Text(Clear + "Bonus/Amount");
    ASSERT_EQ(bonus.front(), '+');
    // Skips the plus sign, so "+37" is read as 37. With the starting 50 coins, an amount from 30
    // to 44 leaves a balance of 80 to 94.
    const int amount = std::stoi(bonus.substr(1));
    EXPECT_GE(amount, 30);
    EXPECT_LE(amount, 44);
    // The balance is paid in full at once; only the number on the card takes about a second to
    // catch up, as the last checks show.
    EXPECT_EQ(game.State()["Coin"], 50 + amount);
    EXPECT_GT(game.Ok({{"cmd", "get"}, {"path", Clear + "BurstAnchor/Burst"}})["particleCount"], 0);
    bool rankUp = false;
    const Json audio = game.Ok({{"cmd", "audio"}})["events"];
    // Other clips may play around the reward, so the events are searched for the clip without
    // expecting a position.
    for (const auto& event : audio) rankUp |= event["clip"] == "rank_up";
    EXPECT_TRUE(rankUp) << audio.dump();
    // The counter on the screen counts up to the new balance.
    EXPECT_LT(std::stoi(game.Text(Clear + "Coins/Value")), 50 + amount);
    game.Run(1.1);
    EXPECT_EQ(std::stoi(game.Text(Clear + "Coins/Value")), 50 + amount);
}

// Hard gives three stars, which fill the first star level: the result is star level 2 with 0 stars
// left over. Easy gives one star, which leaves level 1 with 1 star. Level 0 stands for no level
// and gives no stars. Level 50 is the last of Hard's fifty, so it has no next level.
TEST_F(ProgressScenarioTest, TheRewardFollowsTheLevelAndThePack) {
    const struct {
        const char* Name;
        int Pack;
        int Level;
        bool Next;
        int Stars;     // CurrentStar after the reward
        int StarLevel;
    } cases[] = {{"last level of the pack", 2, 50, false, 0, 2},
                 {"no level chosen", 2, 0, true, 0, 1},
                 {"one star, no rank-up", 0, 5, true, 1, 1}};
    for (const auto& c : cases) {
        // A new directory per case keeps the stars and coins saved by one case from counting
        // towards the next.
        TempDataDir data;
        GameProcess game(data.Path());
        ShowLevelClear(game, c.Pack, c.Level);
        EXPECT_EQ(Active(game, Clear + "NextLevel"), c.Next) << c.Name;
        // Well past the 0.55 seconds by which a bonus would have shown, so its absence below means
        // that none was given and not that it is still to come.
        game.Run(1.0);
        const Json state = game.State();
        EXPECT_EQ(state["CurrentStar"], c.Stars) << c.Name;
        EXPECT_EQ(state["StarLevel"], c.StarLevel) << c.Name;
        if (c.StarLevel == 1) {
            EXPECT_FALSE(Active(game, Clear + "Bonus")) << c.Name;
            EXPECT_EQ(state["Coin"], 50) << c.Name;
            EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", Clear + "BurstAnchor/Burst"}})["activeInHierarchy"], false) << c.Name;
            const Json audio = game.Ok({{"cmd", "audio"}})["events"];
            for (const auto& event : audio) EXPECT_NE(event["clip"], "rank_up") << c.Name;
        }
    }
}

TEST_F(ProgressScenarioTest, ASpinHoldsTheScreenPaysAtItsEndAndIsNotOfferedAgain) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    game.Ok({{"cmd", "goto"}, {"state", "Wheel"}});
    game.Run(1.0);
    EXPECT_TRUE(game.State()["WheelController"]["AlreadyShowed"]);
    game.Ok({{"cmd", "audio"}});
    game.Click("Canvas/WheelPanel/Spin");
    EXPECT_FALSE(Active(game, "Canvas/WheelPanel/Close"));
    EXPECT_FALSE(Active(game, "Canvas/WheelPanel/ComeBack")) << "nothing says come back mid-spin";
    game.Run(4.0);
    // Four seconds in, the wheel is still turning, and both ways of leaving must answer with the
    // Wheel state. The coins are also unchanged, since the prize is paid only at the end.
    EXPECT_EQ(game.Ok({{"cmd", "back"}})["GameState"], "Wheel");
    EXPECT_EQ(game.Ok({{"cmd", "goto"}, {"state", "Home"}})["GameState"], "Wheel");
    EXPECT_EQ(game.State()["Coin"], 50);
    // Brings the total to 8.5 seconds, by which time the spin has ended, paid out and released the
    // screen.
    game.Run(4.5);
    const Json state = game.State();
    // The prize varies with the spin, so only a gain over the starting 50 is required.
    EXPECT_GT(state["Coin"], 50);
    EXPECT_FALSE(state["BlockChangeGameState"]);
    EXPECT_TRUE(Active(game, "Canvas/WheelPanel/Close"));
    const Json audio = game.Ok({{"cmd", "audio"}})["events"];
    bool looped = false, paid = false;
    for (const auto& event : audio) {
        looped |= event["clip"] == "wheel_loop" && event["loop"] == true;
        // The volume is compared with a tolerance because 0.6 has no exact binary form: kept as a
        // float and widened to double, it differs by about 0.00000002.
        paid |= event["clip"] == "money" && std::abs(event["volume"].get<double>() - 0.6) < 1e-6;
    }
    EXPECT_TRUE(looped);
    EXPECT_TRUE(paid);
    game.Click("Canvas/WheelPanel/Close");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Home");
    // Opens the wheel again in the same game after a paid spin: the screen can still be reached,
    // but it offers the note in place of the button.
    game.Ok({{"cmd", "goto"}, {"state", "Wheel"}});
    game.Run(1.0);
    EXPECT_FALSE(Active(game, "Canvas/WheelPanel/Spin")) << "one spin a day";
    EXPECT_TRUE(Active(game, "Canvas/WheelPanel/ComeBack"));
}

// A fresh pack: every level after the first wears a lock, and a tap on one keeps the screen,
// wiggles the button and says, for a while, that the previous level comes first.
TEST_F(ProgressScenarioTest, ATapOnALockedLevelShakesItAndSaysThePreviousLevelComesFirst) {
    GameProcess game(dir.Path());
    game.Run(GameProcess::IntroductionSeconds);
    // Gets the wheel's own offer over with first, so that it can't replace the levels screen
    // during the test.
    game.SeeTheWheelOffer();
    OpenPack(game, "Easy");
    EXPECT_FALSE(Active(game, Levels + "Level1/Lock"));
    EXPECT_TRUE(Active(game, Levels + "Level2/Lock"));
    // Level 30 is the last of the Easy pack, so the locks are checked at both ends of the locked
    // range.
    EXPECT_TRUE(Active(game, Levels + "Level30/Lock"));

    game.Click(Levels + "Level2");
    // Only a few frames, so that the button is caught while it is still turning.
    game.Frames(3);
    const Json state = game.State();
    EXPECT_EQ(state["GameState"], "Levels");
    EXPECT_EQ(state["LevelGame"]["Active"], false);
    EXPECT_TRUE(Active(game, "Canvas/LevelsPanel/Board/LockedNote"));
    EXPECT_EQ(game.Text("Canvas/LevelsPanel/Board/LockedNote/Text"), "Finish the previous level first");
    const double turned = game.Ok({{"cmd", "get"}, {"path", Levels + "Level2"}})["localEulerAngles"][2];
    // An angle may be reported as 0 to 360, so a small turn to the left could read as 357. The
    // remainder maps that to -3, and the absolute value then measures the true distance from
    // upright.
    EXPECT_GT(std::abs(std::remainder(turned, 360.0)), 1.0) << "the button shakes";

    game.Run(2.5);
    EXPECT_FALSE(Active(game, "Canvas/LevelsPanel/Board/LockedNote"));
    // Exactly 0, so the shake must put the button back upright and leave no small tilt that
    // repeated taps could add to.
    EXPECT_EQ(game.Ok({{"cmd", "get"}, {"path", Levels + "Level2"}})["localEulerAngles"][2], 0.0);
}

// Before, during and after a spin, on a phone of each shape and a tablet: "Come back tomorrow"
// shows only without the spin button, and then on no control.
TEST(WheelNoteTest, TheNoteAndTheSpinButtonAreNeverBothShownAndTheNoteCoversNoControl) {
    const std::string Wheel = "Canvas/WheelPanel/";
    // The first entry names its type so that the list's element type can be deduced; the other two
    // are then built from plain braces.
    for (const GameScreen screen : {GameScreen{1080, 1920}, {1080, 2340}, {1536, 2048}}) {
        SCOPED_TRACE(std::to_string(screen.Width) + "x" + std::to_string(screen.Height));
        TempDataDir dir;
        GameProcess game(dir.Path(), 7, true, false, false, screen);
        game.Run(GameProcess::IntroductionSeconds);
        game.Ok({{"cmd", "goto"}, {"state", "Wheel"}});
        game.Run(1.0);
        // Applies the same rule at each moment: the note and the button may both be hidden but
        // never both shown. The overlap is tested only while the note is visible, because a hidden
        // note can't cover a control.
        const auto check = [&](const char* moment) {
            SCOPED_TRACE(moment);
            const bool note = Active(game, Wheel + "ComeBack");
            EXPECT_FALSE(note && Active(game, Wheel + "Spin"));
            if (!note) return;
            const Json noteRect = game.Ok({{"cmd", "get"}, {"path", Wheel + "ComeBack"}})["screenRect"];
            for (const char* control : {"Close", "Coins", "Stage"})
                EXPECT_FALSE(ScreenRectsOverlap(noteRect, game.Ok({{"cmd", "get"}, {"path", Wheel + control}})["screenRect"])) << control;
        };
        check("before the spin");
        EXPECT_TRUE(Active(game, Wheel + "Spin"));
        game.Click(Wheel + "Spin");
        check("mid-spin");
        // Longer than the 8.5 seconds after which a spin has paid out, so the note must be showing
        // by now and the overlap check really runs.
        game.Run(9.0);
        check("after the spin");
        EXPECT_TRUE(Active(game, Wheel + "ComeBack"));
    }
}

TEST_F(ProgressScenarioTest, TheOfferComesOnceAfterTenSecondsAndNotOverTheSignInPrompt) {
    {
        // This game starts with the sign-in prompt up. After 15 seconds, well past the usual ten,
        // the offer's clock still reads 0, so waiting at the prompt doesn't count towards it. The
        // inner scope ends this game before the second one starts.
        GameProcess game(dir.Path(), 7, false);
        game.Run(15.0);
        const Json state = game.State();
        EXPECT_EQ(state["GameState"], "GamePlatformMessage");
        EXPECT_EQ(state["WheelController"]["_prepareTime"], 0.0);
    }
    TempDataDir other;
    GameProcess game(other.Path());
    // Brackets the ten seconds: at 9.5 the home screen is still up, and at 11 the wheel has opened
    // by itself.
    game.Run(9.5);
    EXPECT_EQ(game.State()["GameState"], "Home");
    game.Run(1.5);
    EXPECT_EQ(game.State()["GameState"], "Wheel");
    game.Click("Canvas/WheelPanel/Close");
    // Twice the usual wait, so a second offer would have had time to appear.
    game.Run(20.0);
    EXPECT_EQ(game.State()["GameState"], "Home");
}

} // namespace
