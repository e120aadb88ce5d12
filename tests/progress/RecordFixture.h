#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "app/StaticHubs.h"
#include "audio/SoundManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "localisation/MultiLanguageManager.h"
#include "progress/DateTime.h"
#include "progress/Scores.h"
#include "puzzle/QuandleGamePlaySave.h"

// Sets the device's time zone (a POSIX TZ value: "IST-5:30" is UTC+05:30) for one scope.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneForTest() {
        if (_old) setenv("TZ", _old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ZoneForTest(const ZoneForTest&) = delete;
    ZoneForTest& operator=(const ZoneForTest&) = delete;

private:
    std::optional<std::string> _old;
};

inline UITemplate::DateTime LocalTime(int year, int month, int day, int hour, int minute, int second,
                                      int64_t fraction = 0) {
    return *UITemplate::DateTime::FromParts(year, month, day, hour, minute, second, fraction,
                                            UITemplate::DateTimeKind::Local);
}

// What every launch starts from: coins, stars, last spin and level choice are never stored.
inline void ExpectLaunchDefaults(const UITemplate::GameScores& record) {
    EXPECT_EQ(record.Coin(), 50);
    EXPECT_EQ(record.StarLevel(), 1);
    EXPECT_EQ(record.CurrentStar(), 0);
    EXPECT_EQ(record.TotalStar(), 3);
    EXPECT_EQ(record.LastSpin().Ticks(), 0);
    EXPECT_EQ(record.CurrentLevelIndex(), 0);
    EXPECT_EQ(record.CurrentLevelGroupIndex(), 0);
}

// The stored members of a record that nothing has been read into.
inline void ExpectStoredDefaults(const UITemplate::GameScores& record) {
    EXPECT_EQ(record.BestScore(), 0);
    EXPECT_FALSE(record.HasNewHighScore());
    EXPECT_FALSE(record.FromSave());
    EXPECT_TRUE(record.IsSound());
    EXPECT_TRUE(record.IsMusic());
    EXPECT_FALSE(record.HasGamePlaySave());
    EXPECT_EQ(record.LastSaveDate().Ticks(), 0);
}

// A store of its own in a temporary folder, the record and its neighbours back at the start of
// the process, the clock fixed at 2026-03-14 09:26:53.5897932 in UTC+05:30.
class RecordFixture : public ::testing::Test {
protected:
    static inline const UITemplate::DateTime SaveTime = LocalTime(2026, 3, 14, 9, 26, 53, 5897932);
    static constexpr const char* SaveTimeText = "2026-03-14T09:26:53.5897932+05:30";

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        _folder = std::filesystem::temp_directory_path() /
                  ("torsigrid-records-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::Log::SetEchoToStderr(false);
        engine::Log::TakeNew();
        Restart();
    }
    void TearDown() override {
        engine::KeyValueStore::Current().DeleteAll();
        engine::Log::SetEchoToStderr(true);
        std::filesystem::remove_all(_folder);
    }

    // What a new launch of the app starts from: fresh static state over the same store file, on
    // the fixture's clock.
    void Restart() {
        StaticHubs::Reset();
        UITemplate::DateTime::SetNowSource([] { return SaveTime; });
        engine::KeyValueStore::Open(StorePath());
    }

    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Current(); }
    std::filesystem::path StorePath() const { return _folder / "prefs.sqlite3"; }

private:
    ZoneForTest _zone{"IST-5:30"};
    std::filesystem::path _folder;
};
