/*
 * Checks that a ChangeStateButton moves the process-wide GameManager state, both when called with
 * a name and when the Button beside it is clicked. The two components sit on one scene object, and
 * the click reaches the changer through OnClick. The state outlives a test, so the fixture resets
 * it before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "flow/GameManager.h"
#include "screens/ChangeStateButton.h"

namespace {

using UITemplate::ChangeStateButton;
using UITemplate::GameManager;

class ChangeStateButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameManager::ResetProcessState();
        engine::Time::Reset();
        engine::Input::Reset();
        engine::Log::SetEchoToStderr(false);
        auto* object = scene.CreateObject("Button");
        button = object->AddComponent<engine::Button>();
        changer = object->AddComponent<ChangeStateButton>();
    }
    void TearDown() override { GameManager::ResetProcessState(); }

    engine::Scene scene;
    engine::Button* button = nullptr;
    ChangeStateButton* changer = nullptr;
};

TEST_F(ChangeStateButtonTest, NamesAreReadIgnoringCase) {
    changer->ChangeStateTo("home");
    EXPECT_EQ(GameManager::GetGameState(), GameState::Home);
    changer->ChangeStateTo("LEVELS");
    EXPECT_EQ(GameManager::GetGameState(), GameState::Levels);
    changer->ChangeStateTo("nowhere");
    EXPECT_EQ(GameManager::GetGameState(), GameState::Levels);
}

TEST_F(ChangeStateButtonTest, AButtonLeftAtNoneDoesNothingWhenClicked) {
    scene.Tick(0.016f);
    button->OnClick.Raise();
    EXPECT_EQ(GameManager::GetGameState(), GameState::None);
}

TEST_F(ChangeStateButtonTest, AClickRequestsItsStateOrTheStepBack) {
    changer->_nextState = GameState::Settings;
    scene.Tick(0.016f);
    // Home comes first so that there is a state to step back to: Home, then Settings on the first
    // click.
    GameManager::SetGameState(GameState::Home);
    button->OnClick.Raise();
    EXPECT_EQ(GameManager::GetGameState(), GameState::Settings);
    // _nextState still holds Settings, so landing on Home shows that _toLastState takes
    // precedence.
    changer->_toLastState = true;
    button->OnClick.Raise();
    EXPECT_EQ(GameManager::GetGameState(), GameState::Home);
}

} // namespace
