/*
 * Pins the rules of the score record itself: its defaults, how collected stars turn into levels,
 * and which setters announce a value. The tests call setters on a local record and compare the
 * exact list of events heard, so an extra or missing event fails as surely as a wrong value.
 * Language and sound settings are also checked in the manager and the hub they are passed on to.
 */
#include "progress/GameScores.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/progress/RecordFixture.h"

using UITemplate::GameScores;

namespace {

using IntPairs = std::vector<std::pair<int, int>>;
using FloatPairs = std::vector<std::pair<float, float>>;

// Everything the record announces.
struct Announcements {
    // Pairs hold the old value, then the new one: going from 50 to 70 coins adds {50, 70}.
    IntPairs Coins;
    IntPairs Stars;
    FloatPairs Progress;
    int BestScores = 0;
    // TotalStar as the star-level listeners see it.
    std::vector<int> TotalStarAtLevelUp;

    // The star handler also reads from the record, so the record must outlive the last star event
    // heard here.
    explicit Announcements(GameScores& record) {
        record.OnCoinChanged.Subscribe(this, 0, [this](int a, int b) { Coins.emplace_back(a, b); });
        record.OnStarChanged.Subscribe(this, 0, [this, &record](int a, int b) {
            Stars.emplace_back(a, b);
            TotalStarAtLevelUp.push_back(record.TotalStar());
        });
        record.OnCurrentStarChanged.Subscribe(this, 0, [this](float a, float b) { Progress.emplace_back(a, b); });
        record.BestScoreChanged.Subscribe(this, 0, [this] { ++BestScores; });
    }
};

class GameScoresTest : public RecordFixture {};

TEST_F(GameScoresTest, FreshRecordHoldsItsDefaults) {
    const GameScores record;
    ExpectLaunchDefaults(record);
    ExpectStoredDefaults(record);
    EXPECT_EQ(record.GamePlaySave(), nullptr);
    EXPECT_EQ(record.Language(), "en");
}

struct StarCase {
    const char* Name;
    int Before; // stars already collected on level 1
    int Added;
    int CurrentStar;
    int StarLevel;
    int TotalStar;
    IntPairs Stars;
    FloatPairs Progress;
};

TEST_F(GameScoresTest, AddStarGainsAtMostOneLevelAndKeepsTheRemainder) {
    // The remainder is taken by the old requirement and one level is gained: 20 stars on level 1
    // give 20 % 3 = 2 stars on level 2, and the other 18 buy no second level. Progress is a share
    // of the requirement at that moment, so 2 of 3 stars plus 2 goes from 2/3 to 1/9.
    const StarCase cases[] = {
        {"one of three", 0, 1, 1, 1, 3, {}, {{0.0f, 1.0f / 3}}},
        {"two at two of three", 2, 2, 1, 2, 9, {{1, 2}}, {{2.0f / 3, 1.0f / 9}}},
        {"twenty at nothing", 0, 20, 2, 2, 9, {{1, 2}}, {{0.0f, 2.0f / 9}}},
        {"exactly the requirement", 0, 3, 0, 2, 9, {{1, 2}}, {{0.0f, 0.0f}}},
    };
    for (const StarCase& c : cases) {
        GameScores record;
        // Done before the listeners subscribe, so that only the tested call is heard.
        if (c.Before > 0) record.AddStar(c.Before);
        Announcements heard(record);
        record.AddStar(c.Added);
        EXPECT_EQ(record.CurrentStar(), c.CurrentStar) << c.Name;
        EXPECT_EQ(record.StarLevel(), c.StarLevel) << c.Name;
        EXPECT_EQ(record.TotalStar(), c.TotalStar) << c.Name;
        EXPECT_EQ(heard.Stars, c.Stars) << c.Name;
        // The floats are compared exactly, which is why the table writes them as divisions and not
        // as rounded decimals.
        EXPECT_EQ(heard.Progress, c.Progress) << c.Name;
        // A listener to the level-up still sees the requirement of the level just finished, 3 and
        // not 9. Raising the event later would change what it reads.
        for (int total : heard.TotalStarAtLevelUp) EXPECT_EQ(total, 3) << c.Name;
    }
}

TEST_F(GameScoresTest, EachStarLevelNeedsThreeTimesItsTriangularNumber) {
    GameScores record;
    // Three times n(n + 1) / 2: level 4 needs 3 * 10 = 30.
    const int needed[] = {3, 9, 18, 30, 45};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(record.StarLevel(), level);
        EXPECT_EQ(record.TotalStar(), needed[level - 1]) << "level " << level;
        // Adding exactly the requirement leaves no remainder, so each level starts empty and the
        // next round gains exactly one.
        record.AddStar(record.TotalStar());
    }
}

TEST_F(GameScoresTest, CoinAndStarLevelAnnounceEverySetBestScoreOnlyAChange) {
    GameScores record;
    Announcements heard(record);
    // 50 is already the balance, so this is announced without a change.
    record.SetCoin(50);
    record.SetCoin(70);
    record.SetStarLevel(1);
    EXPECT_EQ(heard.Coins, (IntPairs{{50, 50}, {50, 70}}));
    EXPECT_EQ(heard.Stars, (IntPairs{{1, 1}}));

    record.SetBestScore(0);
    EXPECT_EQ(heard.BestScores, 0);
    EXPECT_FALSE(record.HasNewHighScore());

    record.SetBestScore(4);
    EXPECT_EQ(heard.BestScores, 1);
    EXPECT_TRUE(record.HasNewHighScore());

    // Lowered by hand so that the next line can show that an equal score does not raise it again.
    record.SetHasNewHighScore(false);
    record.SetBestScore(4);
    EXPECT_EQ(heard.BestScores, 1);
    EXPECT_FALSE(record.HasNewHighScore());
}

TEST_F(GameScoresTest, SwitchesPassTheirValueToTheSoundHub) {
    std::vector<bool> effects, music;
    UITemplate::SoundManager::ToggleEffects.Subscribe(this, 0, [&](bool on) { effects.push_back(on); });
    UITemplate::SoundManager::ToggleMusic.Subscribe(this, 0, [&](bool on) { music.push_back(on); });
    // Made after the listeners subscribe, so a toggle sent while the record is built would show up
    // in the lists.
    GameScores record;
    record.SetIsSound(false);
    record.SetIsMusic(true);
    record.SetIsMusic(false);
    EXPECT_FALSE(record.IsSound());
    EXPECT_FALSE(record.IsMusic());
    EXPECT_EQ(effects, std::vector<bool>{false});
    EXPECT_EQ(music, (std::vector<bool>{true, false}));
}

TEST_F(GameScoresTest, LanguageIsTheLocalisationManagersCode) {
    GameScores record;
    record.SetLanguage("de");
    EXPECT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "de");
    EXPECT_EQ(record.Language(), "de");
    EXPECT_EQ(Store().GetString("Language"), "de");
}

TEST_F(GameScoresTest, PlayRecordIsSetAndDroppedWithoutSaving) {
    GameScores record;
    QuandleGamePlaySave play;
    play.SetCorrect(3);
    record.SetGamePlaySave(play);
    ASSERT_TRUE(record.HasGamePlaySave());
    EXPECT_EQ(record.GamePlaySave()->Correct(), 3);
    record.ClearSave();
    EXPECT_FALSE(record.HasGamePlaySave());
    // Neither setting nor clearing the play record writes the saved game; that takes a separate
    // step.
    EXPECT_FALSE(Store().HasKey("GameSave"));
}

} // namespace
