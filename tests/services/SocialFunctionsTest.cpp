/*
 * Exercises cloud saving and loading in SocialFunctions against a fake games client whose answers
 * wait until the test delivers them. A test sets the fake's statuses and cloud text, starts a
 * call, lets Deliver or DeliverAll run the answers, and then reads the log, the fake's lists of
 * calls and commits, and the record in Scores. Much of this is reached through static calls, so
 * tests with several rows call Relaunch before each one. The component tests add a scene to check
 * what happens at start and that one instance stays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "localisation/MultiLanguageManager.h"
#include "progress/Scores.h"
#include "services/GooglePlayMessage.h"
#include "services/SocialFunctions.h"
#include "tests/progress/RecordFixture.h"
#include "tests/services/FakeGamesClient.h"

namespace {

using Status = engine::platform::GamesClient::RequestStatus;
using UITemplate::Scores;
using UITemplate::SocialFunctions;

// Logged by the handler that Relaunch subscribes, so the tables can expect the raise as an
// ordinary line at its place in the order.
constexpr const char* Raised = "[OnSaveLoadFromCloud]";

class SocialFunctionsTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Relaunch();
    }

    // A new launch on the same store, with the fake as the service.
    void Relaunch() {
        Restart();
        SocialFunctions::UseClient(fake);
        // Marks the raise in the log, so its place among the log lines shows.
        SocialFunctions::OnSaveLoadFromCloud.Subscribe(+[] { engine::Log::Write(Raised); });
    }

    // The login is answered only by DeliverAll. Clearing Calls afterwards lets a test compare the
    // whole list with just the calls it made itself.
    void SignIn() {
        SocialFunctions::Login([](bool) {});
        fake->DeliverAll();
        fake->Calls.clear();
    }

    // One fake serves all relaunches of a test, so a status or text set on it stays until the test
    // sets another.
    std::shared_ptr<FakeGamesClient> fake = std::make_shared<FakeGamesClient>();
};

TEST_F(SocialFunctionsTest, EveryLoadOutcomeLogsItsLinesAndRaisesOnce) {
    const struct {
        const char* Situation;
        bool SignInSucceeds;
        // Calls LoadSaveGame directly, with no sign-in before it; the other rows go through
        // ConnectWithSave.
        bool SignedOutLoad;
        Status Open;
        Status Read;
        const char* CloudText;
        std::vector<std::string> Lines;
    } rows[] = {
        {"sign-in fails", false, false, Status::Success, Status::Success, "", {"Not Success Login GameCenter", Raised}},
        {"load while signed out", true, true, Status::Success, Status::Success, "", {Raised}},
        {"open fails", true, false, Status::NetworkError, Status::Success, "", {Raised}},
        {"read fails", true, false, Status::Success, Status::InternalError, "", {"Load save data ", Raised, "Error load saved data"}},
        {"cloud game empty", true, false, Status::Success, Status::Success, "", {"Load save data ", Raised}},
        {"cloud text unparseable", true, false, Status::Success, Status::Success, "{\"BestScore\":",
         {"Load save data {\"BestScore\":", "Deserialize error", Raised}},
        {"cloud text of no record", true, false, Status::Success, Status::Success, "null",
         {"Load save data null", "Deserialize error", Raised}},
        {"cloud copy newer", true, false, Status::Success, Status::Success,
         R"({"LastSaveDate":"2026-01-02T03:04:05Z","BestScore":7})",
         {R"(Load save data {"LastSaveDate":"2026-01-02T03:04:05Z","BestScore":7})",
          "cloud 2026-01-02 03:04:05 ? local 0001-01-01 00:00:00", Raised}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Situation);
        Relaunch();
        // The fake outlives the relaunch, so each row signs it out and sets every field again
        // rather than inherit the row before.
        fake->Authenticated = false;
        fake->SignInSucceeds = row.SignInSucceeds;
        fake->OpenStatus = row.Open;
        fake->ReadStatus = row.Read;
        fake->CloudText = row.CloudText;
        // Drops whatever was logged up to here, so the comparison below sees this row's lines
        // alone.
        engine::Log::TakeNew();
        if (row.SignedOutLoad) SocialFunctions::LoadSaveGame();
        else SocialFunctions::ConnectWithSave();
        fake->DeliverAll();
        // The comparison covers order as well as text: when the read fails, for example, the raise
        // comes before the error line.
        EXPECT_EQ(engine::Log::TakeNew(), row.Lines);
        // Only the last row brings a usable record. Its date in 2026 beats the empty local one of
        // year 1, so its score of 7 is taken; elsewhere the score stays 0.
        EXPECT_EQ(Scores::Instance().BestScore(), std::string(row.Situation) == "cloud copy newer" ? 7 : 0);
    }
}

TEST_F(SocialFunctionsTest, ANewerCloudCopyIsAdoptedUnstoredAndItsSwitchesApplyEitherWay) {
    // The last two rows lie one second apart and mark the boundary: 09:26:53 is not adopted,
    // 09:26:54 is.
    const struct {
        const char* CloudDate;
        bool Adopted;
    } rows[] = {
        {SaveTimeText, false},
        {"2026-03-14T09:26:53+05:30", false},
        {"2026-03-14T09:26:54+05:30", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.CloudDate);
        Relaunch();
        bool effectsOn = true;
        UITemplate::SoundManager::ToggleEffects.Subscribe(this, 1, [&](bool on) { effectsOn = on; });
        // Puts a local record in the store first, so the cloud date has one to beat and
        // storedBefore has a text to compare with.
        Scores::Save();
        const std::string storedBefore = Store().GetString("GameSave");
        fake->CloudText = std::string(R"({"LastSaveDate":")") + row.CloudDate +
                          R"(","BestScore":9,"Language":"de","IsSound":false})";
        // Hands the text straight to the load's last step, so no sign-in, open or read is needed
        // here.
        SocialFunctions::OnLoadSaveGame(true, fake->CloudText);
        // These two checks ignore the Adopted column: language and sound follow the cloud copy
        // even when its score is not taken.
        EXPECT_EQ(MultiLanguage::MultiLanguageManager::CurrentLanguage(), "de");
        EXPECT_FALSE(effectsOn);
        EXPECT_EQ(Scores::Instance().BestScore(), row.Adopted ? 9 : 0);
        EXPECT_EQ(Store().GetString("GameSave"), storedBefore) << "adopting is no save";
        // The handler refers to this row's effectsOn, so it has to go before that variable does.
        UITemplate::SoundManager::ToggleEffects.Unsubscribe(this, 1);
    }

    // The next save while signed in writes the adopted record (the last row's) locally and to the
    // cloud.
    SignIn();
    Scores::Save();
    fake->DeliverAll();
    const std::string stored = Store().GetString("GameSave");
    EXPECT_NE(stored.find("\"IsSound\":false"), std::string::npos) << stored;
    // An assertion that stops the test, because the next lines index the first element.
    ASSERT_EQ(fake->Committed.size(), 1u);
    EXPECT_EQ(fake->Committed[0], stored);
    EXPECT_EQ(fake->CommittedDescriptions[0], "Saved game at 2026-03-14 09:26:53");
    // The log was not emptied during the rows above, so only its last line is compared.
    EXPECT_EQ(engine::Log::TakeNew().back(), "Save Success");
}

TEST_F(SocialFunctionsTest, SavesRunTheirOwnChainsAndNoneWhileSignedOut) {
    SocialFunctions::SaveGame("first");
    EXPECT_TRUE(fake->Calls.empty());
    EXPECT_TRUE(fake->PendingCompletions().empty());

    SignIn();
    SocialFunctions::SaveGame("first");
    SocialFunctions::SaveGame("second");
    EXPECT_EQ(fake->Calls, (std::vector<std::string>{"OpenSavedGame GameSave", "OpenSavedGame GameSave"}));
    // Answers the two opens only. Each of them queues its own commit, which waits for the next
    // Deliver.
    fake->Deliver();
    EXPECT_EQ(fake->PendingCompletions(), (std::vector<std::string>{"CommitUpdate", "CommitUpdate"}));
    fake->Deliver();
    // Both texts arrive, in order: the second save neither replaces the first nor shares its text.
    EXPECT_EQ(fake->Committed, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SocialFunctionsTest, FailedOpenOrCommitWhileSaving) {
    SignIn();
    fake->OpenStatus = Status::NetworkError;
    SocialFunctions::SaveGame("lost");
    fake->DeliverAll();
    // A failed open ends the chain without a commit and without a log line, whereas a failed
    // commit, below, logs its status.
    EXPECT_EQ(fake->Calls, std::vector<std::string>{"OpenSavedGame GameSave"});
    EXPECT_TRUE(engine::Log::TakeNew().empty());

    fake->OpenStatus = Status::Success;
    fake->CommitStatus = Status::TimeoutError;
    SocialFunctions::SaveGame("late");
    fake->DeliverAll();
    EXPECT_EQ(engine::Log::TakeNew(), std::vector<std::string>{"Save TimeoutError"});
}

// A cloud copy is outside input: too long or too deep, it is refused unread.
TEST_F(SocialFunctionsTest, AHostileCloudCopyIsNotAdopted) {
    // Left open inside the Padding string for each row to close, so both texts are well-formed
    // JSON. The late date would win if the copy were read, and the score of 5 would show it.
    const std::string later = R"({"LastSaveDate":"2030-01-01T00:00:00Z","BestScore":5,"Padding":")";
    const struct {
        const char* Kind;
        std::string Text;
    } rows[] = {
        {"over 64 KiB", later + std::string(100 * 1024, 'x') + "\"}"},
        {"nested 10,000 deep", later + "\",\"Deep\":" + std::string(10000, '[') + std::string(10000, ']') + "}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Kind);
        Relaunch();
        SocialFunctions::OnLoadSaveGame(true, row.Text);
        const auto lines = engine::Log::TakeNew();
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], "Deserialize error");
        EXPECT_EQ(Scores::Instance().BestScore(), 0);
    }
}

class SocialFunctionsComponentTest : public SocialFunctionsTest {
protected:
    void Start(bool allowed) {
        // Set before the component exists, because its start depends on it: with permission it
        // goes on to authenticate, without it stops after activating.
        UITemplate::GooglePlayMessage::SetGooglePlayMessageAllowed(allowed);
        scene.CreateObject("SocialFunctions")->AddComponent<SocialFunctions>();
        scene.Tick(0.016f);
        scene.Tick(0.016f);
    }
    engine::Scene scene;
};

TEST_F(SocialFunctionsComponentTest, WithPermissionAStartSignsInAndLoads) {
    Start(true);
    EXPECT_EQ(fake->Calls, (std::vector<std::string>{"Activate", "Authenticate"}));
    // Answers the sign-in, which leads to the open. The load counts as done only once the
    // remaining answers are in.
    fake->Deliver();
    EXPECT_EQ(fake->Calls.back(), "OpenSavedGame GameSave");
    EXPECT_FALSE(SocialFunctions::SaveLoaded());
    fake->DeliverAll();
    EXPECT_TRUE(SocialFunctions::SaveLoaded());
}

TEST_F(SocialFunctionsComponentTest, WithoutPermissionAStartOnlyActivates) {
    Start(false);
    EXPECT_EQ(fake->Calls, std::vector<std::string>{"Activate"});
    EXPECT_FALSE(SocialFunctions::SaveLoaded());
}

TEST_F(SocialFunctionsComponentTest, SaveLoadedGoesTrueOnceAndStays) {
    Start(false);
    // Even a failed sign-in ends in true, so SaveLoaded tells that the attempt is over, not that a
    // save was found.
    fake->SignInSucceeds = false;
    SocialFunctions::ConnectWithSave();
    EXPECT_FALSE(SocialFunctions::SaveLoaded()) << "the answer comes later";
    fake->DeliverAll();
    EXPECT_TRUE(SocialFunctions::SaveLoaded());
    SocialFunctions::ConnectWithSave();
    fake->DeliverAll();
    EXPECT_TRUE(SocialFunctions::SaveLoaded());
}

TEST_F(SocialFunctionsComponentTest, ALaterCopyRemovesItselfAndTheFirstStays) {
    Start(false);
    // Taken before the second object exists, so the comparison below proves that the same instance
    // stayed.
    SocialFunctions* first = SocialFunctions::Instance(scene);
    scene.CreateObject("Second")->AddComponent<SocialFunctions>();
    scene.Tick(0.016f);
    EXPECT_EQ(scene.Find("Second"), nullptr);
    EXPECT_EQ(SocialFunctions::Instance(scene), first);
    EXPECT_EQ(fake->Calls, std::vector<std::string>{"Activate"});
}

} // namespace
