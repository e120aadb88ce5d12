/*
 * Covers the sign-in prompt from both ends: a first start that stops at the prompt, is muted and
 * is then declined, and the message text for each platform. The first part plays through a game
 * process, while the second calls the message function directly with only the device platform set.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Device.h"
#include "services/GooglePlayMessage.h"
#include "tests/e2e/GameProcess.h"

namespace {

using Json = GameProcess::Json;
using UITemplate::GooglePlayMessage;

class SignInScenarioTest : public ::testing::Test {
protected:
    Json Prefs() { return game.Ok({{"cmd", "prefs"}})["prefs"]; }

    TempDataDir dir;
    // With false as the third argument the game opens on the prompt; the other fixtures leave it
    // out and reach Home.
    GameProcess game{dir.Path(), 7, false};
};

TEST_F(SignInScenarioTest, FirstStartOnlineAsksAndMutesUntilTheAnswer) {
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "GamePlatformMessage");
    const std::string text = game.Ok({{"cmd", "get"}, {"path", "Canvas/GamePlatformPanel/Card/Message"}})["text"];
    EXPECT_NE(text.find("Connect the app to Google Play"), std::string::npos) << text;
    // Looks for a mute anywhere among the events, since other audio events may surround it.
    bool muted = false;
    const Json audio = game.Ok({{"cmd", "audio"}});
    for (const auto& event : audio["events"]) muted = muted || event["action"] == "mute";
    EXPECT_TRUE(muted);
    game.Click("Canvas/GamePlatformPanel/Card/Decline");
    game.Run(1.0);
    EXPECT_EQ(game.State()["GameState"], "Home");
    // Two separate facts are stored: the prompt was answered (1) and the answer was no (0).
    EXPECT_EQ(Prefs()["GooglePlayMessageShowed"]["value"], 1);
    EXPECT_EQ(Prefs()["GooglePlayMessageAllowed"]["value"], 0);
}

TEST(SignInMessageTest, NamesThePlatformsServiceOrNothing) {
    const struct {
        engine::RuntimePlatform Platform;
        bool Answered;
        const char* Expected;
    } rows[] = {
        {engine::RuntimePlatform::Android, true, "To use this feature, your account must be connected to Google Play."},
        {engine::RuntimePlatform::IPhonePlayer, true, "To use this feature, your account must be connected to Game Center."},
        {engine::RuntimePlatform::Other, true, "To use this feature, your account must be connected to ."},
    };
    for (const auto& row : rows) {
        // The platform is global device state, so it is set before each call. Other has no service
        // name, which leaves the gap before the full stop.
        engine::Device::SetPlatform(row.Platform);
        EXPECT_EQ(GooglePlayMessage::MessageText(row.Answered), row.Expected);
    }
}

} // namespace
