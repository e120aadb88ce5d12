/*
 * Starts a game through GameProcess, sets coins and score straight in the Scores singleton, and
 * reads back over JSON commands how the Skip and Hint controls look. The table's rows run in order
 * on one game, so each row inherits the coins, score and phase left by those before it. The pause
 * panel's own skip is then checked on the same game, once on each side of its price.
 */
#include <gtest/gtest.h>

#include <string>

#include "progress/Scores.h"
#include "puzzle/QuandleGamePlaySave.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;

// Whether the control takes a press, and whether it is drawn faded against its panel.
struct Look {
    bool Usable;
    bool Dimmed;
};

// The fade is judged against the panel's own opacity, so a panel that is itself translucent does
// not count. The 0.01 margin absorbs rounding: on a panel at 1.0, a control at 0.995 is not dimmed
// and one at 0.98 is.
Look LookOf(GameProcess& game, const std::string& panel, const std::string& control) {
    const Json button = game.Ok({{"cmd", "get"}, {"path", panel + "/" + control}});
    const double panelOpacity = game.Ok({{"cmd", "get"}, {"path", panel}})["opacity"];
    return {button["interactable"], button["opacity"].get<double>() < panelOpacity - 0.01};
}

void SetCoin(int coins) { UITemplate::Scores::Instance().SetCoin(coins); }
void SetScore(int score) { UITemplate::Scores::Instance().GamePlaySave()->SetCorrect(score); }

TEST(UsableControlsScenarioTest, EachControlIsDrawnFadedExactlyWhenItTakesNoPress) {
    TempDataDir dir;
    GameProcess game(dir.Path());
    game.StartNewGame();
    const struct {
        const char* Moment;
        void (*Set)(GameProcess&);
        bool SkipUsable;
        bool HintUsable;
    } rows[] = {
        {"memorising, rich", [](GameProcess&) { SetCoin(100); }, false, false},
        {"recall, no coins", [](GameProcess& g) {
             // Only this row spins, so the rows after it stay in recall and change just coins or
             // score.
             SetCoin(0);
             g.Spin();
         }, false, false},
        {"recall, coins for a hint", [](GameProcess&) { SetCoin(15); }, false, true},
        {"recall, score for a skip", [](GameProcess&) { SetScore(10); }, true, true},
        {"score below the skip's cost", [](GameProcess&) { SetScore(9); }, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Moment);
        row.Set(game);
        // The new values are set behind the controls' back; a frame has to run before their look
        // is read.
        game.Frames(1);
        const Look skip = LookOf(game, "Canvas/GamePanel", "Skip");
        const Look hint = LookOf(game, "Canvas/GamePanel", "Hint");
        EXPECT_EQ(skip.Usable, row.SkipUsable);
        EXPECT_EQ(skip.Dimmed, !skip.Usable);
        EXPECT_EQ(hint.Usable, row.HintUsable);
        EXPECT_EQ(hint.Dimmed, !hint.Usable);
    }

    // The pause panel's skip is free but sold only to a player who has its price.
    for (const int coins : {49, 50}) {
        SCOPED_TRACE(coins);
        SetCoin(coins);
        game.Click("Canvas/GamePanel/Pause");
        game.Run(1.0);
        const Look skip = LookOf(game, "Canvas/PausePanel", "Card/Skip");
        EXPECT_EQ(skip.Usable, coins >= 50);
        EXPECT_EQ(skip.Dimmed, !skip.Usable);
        game.Click("Canvas/PausePanel/Card/Continue");
        game.Run(1.0);
    }
}

} // namespace
