/*
 * Drives the static GameManager through sequences of state writes and backs, then checks the state
 * they end in and what is left in LastStates, the stack of states to go back to. BackStackTest
 * runs a table of such sequences, while the single tests look at intermediate stacks, log lines,
 * event counts, nested writes and the Escape key. GameEventsTest raises one action per case and
 * records which listeners it reached. The state, stack and events are static, so the expected
 * stacks hold only when a sequence starts at None with nothing stacked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "flow/GameEvents.h"
#include "flow/GameManager.h"

using UITemplate::GameManager;
using S = GameState;

namespace {

// A request in a sequence: a state to write, or a back (std::nullopt).
using Request = std::optional<GameState>;
constexpr Request Back = std::nullopt;

// Final is the current state and is not part of Stack, which lists the states beneath it with the
// oldest first.
struct StackCase {
    const char* Name;
    std::vector<Request> Requests;
    GameState Final;
    std::vector<GameState> Stack;
};

class GameManagerTest : public ::testing::Test {
protected:
    // Draining the log here lets a later TakeNew return only what was written since, which the
    // exact comparisons of log lines depend on.
    void SetUp() override {
        engine::Log::SetEchoToStderr(false);
        engine::Log::TakeNew();
    }
    static void Apply(const std::vector<Request>& requests) {
        // The test is on the optional, not on the state inside it, so a request holding S::None
        // would still be a write and not a back.
        for (const Request& r : requests) {
            if (r) GameManager::SetGameState(*r);
            else GameManager::ToLastState();
        }
    }
};

class BackStackTest : public GameManagerTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(BackStackTest, ReachesStateAndStack) {
    Apply(GetParam().Requests);
    EXPECT_EQ(GameManager::GetGameState(), GetParam().Final);
    EXPECT_EQ(GameManager::LastStates, GetParam().Stack);
}

// The states left out of the stack matter as much as those in it: RateReturnsToEndGame goes back
// to EndGame with just None stacked, so neither GamePlay nor Home stays beneath it. The last
// argument turns Name into the test's name, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BackStackTest,
    ::testing::Values(
        StackCase{"BackFromGamePlayPauses", {S::Home, S::GamePlay, Back, S::GamePlay, S::EndGame, S::Home}, S::Home, {S::None}},
        StackCase{"SettingsLanguages", {S::Home, S::Settings, S::Languages, Back, Back}, S::Home, {S::None}},
        StackCase{"PackagesLevels", {S::Home, S::Packages, S::Levels, Back, Back}, S::Home, {S::None}},
        StackCase{"LevelsToGamePlayThenBacks", {S::Home, S::Packages, S::Levels, S::GamePlay, Back, Back}, S::Home, {S::None}},
        StackCase{"RateReturnsToEndGame", {S::Home, S::GamePlay, S::EndGame, S::Rate, Back}, S::EndGame, {S::None}},
        StackCase{"RankReturnsToLevelClear", {S::Home, S::GamePlay, S::LevelClear, S::Rank, Back, Back}, S::Home, {S::None}},
        StackCase{"LeaderBoards", {S::Home, S::LeaderBoards, S::LeaderBoard, Back, Back}, S::Home, {S::None}}),
    [](const auto& test) { return std::string(test.param.Name); });

// Entering GamePlay drops Packages and Levels from the stack, leaving None and Home. The back then
// takes Home off but lands in Pause, so the state reached is not the one popped. Languages, in
// contrast, keeps Settings beneath it and a back returns there.
TEST_F(GameManagerTest, IntermediateStacksOfTheSequences) {
    Apply({S::Home, S::Packages, S::Levels, S::GamePlay});
    EXPECT_EQ(GameManager::LastStates, (std::vector<S>{S::None, S::Home}));
    GameManager::ToLastState();
    EXPECT_EQ(GameManager::GetGameState(), S::Pause);
    EXPECT_EQ(GameManager::LastStates, std::vector<S>{S::None});

    // Back to None with an empty stack; otherwise the second sequence would pile onto the Pause
    // reached above.
    GameManager::ResetProcessState();
    Apply({S::Home, S::Settings, S::Languages});
    EXPECT_EQ(GameManager::LastStates, (std::vector<S>{S::None, S::Home, S::Settings}));
    GameManager::ToLastState();
    EXPECT_EQ(GameManager::GetGameState(), S::Settings);
    EXPECT_EQ(GameManager::LastStates, (std::vector<S>{S::None, S::Home}));
}

struct Counter {
    int Changes = 0;
    int Backs = 0;
    std::vector<std::pair<S, S>> Seen;
    void OnChanged(S oldState, S newState) {
        ++Changes;
        Seen.emplace_back(oldState, newState);
    }
    void OnBack() { ++Backs; }
};

// The log line is the stack after the push, oldest first with a space after each state. It leaves
// out the state being entered: going to Settings logs "None Home ".
TEST_F(GameManagerTest, LogsTheStackAndAnnouncesEachChange) {
    Counter counter;
    GameManager::OnGameStateChanged.Subscribe(&counter, &Counter::OnChanged);
    GameManager::SetGameState(S::Home);
    GameManager::SetGameState(S::Settings);
    EXPECT_EQ(engine::Log::TakeNew(), (std::vector<std::string>{"None ", "None Home "}));
    EXPECT_EQ(counter.Seen, (std::vector<std::pair<S, S>>{{S::None, S::Home}, {S::Home, S::Settings}}));
}

// Of the three writes after subscribing, the repeat of Home and the blocked Settings do nothing,
// and GamePlay goes through. That one write accounts for the single change and the single log
// line; the blocked back adds neither.
TEST_F(GameManagerTest, CurrentStateAndBlockedWritesAreSilent) {
    Counter counter;
    GameManager::SetGameState(S::Home);
    engine::Log::TakeNew();
    GameManager::OnGameStateChanged.Subscribe(&counter, &Counter::OnChanged);
    GameManager::SpecificLastState.Subscribe(&counter, &Counter::OnBack);
    GameManager::SetGameState(S::Home);
    GameManager::SetBlockChangeGameState(true);
    GameManager::SetGameState(S::Settings);
    GameManager::SetBlockChangeGameState(false);
    GameManager::SetGameState(S::GamePlay);
    GameManager::SetBlockChangeGameState(true);
    GameManager::ToLastState();
    EXPECT_EQ(GameManager::GetGameState(), S::GamePlay);
    EXPECT_EQ(counter.Changes, 1);
    EXPECT_EQ(counter.Backs, 1) << "a blocked back still raises SpecificLastState";
    EXPECT_EQ(engine::Log::TakeNew().size(), 1u);
}

// None lies under Home on the stack but is no state to return to, so the back must leave it there
// instead of popping it.
TEST_F(GameManagerTest, BackAtHomeChangesNothingButAnnouncesTheBack) {
    Counter counter;
    GameManager::SetGameState(S::Home);
    GameManager::SpecificLastState.Subscribe(&counter, &Counter::OnBack);
    GameManager::ToLastState();
    EXPECT_EQ(GameManager::GetGameState(), S::Home);
    EXPECT_EQ(GameManager::LastStates, std::vector<S>{S::None});
    EXPECT_EQ(counter.Backs, 1);
}

// Home is already stacked when the listener hears of Packages, so the inner write stacks Packages
// on top and ends in Levels. Entered is filled before the inner write, which keeps Packages ahead
// of Levels. The redirect fires for Packages alone, so the nesting stops after one level.
TEST_F(GameManagerTest, ListenerWritingTheStateRunsNested) {
    struct Redirect {
        std::vector<S> Entered;
        void OnChanged(S, S newState) {
            Entered.push_back(newState);
            if (newState == S::Packages) GameManager::SetGameState(S::Levels);
        }
    } redirect;
    GameManager::OnGameStateChanged.Subscribe(&redirect, &Redirect::OnChanged);
    GameManager::SetGameState(S::Home);
    GameManager::SetGameState(S::Packages);
    EXPECT_EQ(redirect.Entered, (std::vector<S>{S::Home, S::Packages, S::Levels}));
    EXPECT_EQ(GameManager::LastStates, (std::vector<S>{S::None, S::Home, S::Packages}));
}

// Press and release are fed in separate ticks to show that the release makes the back. Two
// managers are in the scene, yet the first stays the instance and the second's object is gone, so
// one release gives one back, from GamePlay to Pause.
TEST_F(GameManagerTest, BackKeyReleaseIsPolledAfterTheFrameUpdates) {
    engine::Scene scene;
    auto* first = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    scene.CreateObject("Second")->AddComponent<GameManager>();
    GameManager::SetGameState(S::Home);
    GameManager::SetGameState(S::GamePlay);
    engine::Input::FeedKeyDown(engine::KeyCode::Escape);
    scene.Tick(0.016f);
    EXPECT_EQ(GameManager::GetGameState(), S::GamePlay) << "a press alone is no back";
    engine::Input::FeedKeyUp(engine::KeyCode::Escape);
    scene.Tick(0.016f);
    EXPECT_EQ(GameManager::GetGameState(), S::Pause);
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(scene.Find("Second"), nullptr);
}

// Raise is a plain function pointer, so it takes static functions without arguments. An empty
// Reached means that none of the three listeners may hear the action.
struct ActionCase {
    const char* Name;
    void (*Raise)();
    std::vector<std::string> Reached;
};

class GameEventsTest : public GameManagerTest, public ::testing::WithParamInterface<ActionCase> {
protected:
    // The listeners point at this fixture: none may outlive it.
    void TearDown() override { UITemplate::GameEvents::ResetProcessState(); }
    // The number of names so far serves as the subscription's id, giving Restart 0, Skip 1 and
    // Hint 2 under the same owner. The lambda copies the name, so it has to be made before the
    // name is moved away.
    void Listen(engine::Event<>& event, std::string name) {
        event.Subscribe(this, static_cast<int>(_names.size()), [this, name] { _reached.push_back(name); });
        _names.push_back(std::move(name));
    }
    std::vector<std::string> _reached;
    std::vector<std::string> _names;
};

// Each action reaches its own event and no other; continue and next level reach nobody outside.
TEST_P(GameEventsTest, ActionReachesOnlyItsOwnListeners) {
    Listen(UITemplate::GameEvents::OnRestartAction, "Restart");
    Listen(UITemplate::GameEvents::OnSkipAction, "Skip");
    Listen(UITemplate::GameEvents::OnHintAction, "Hint");
    GetParam().Raise();
    EXPECT_EQ(_reached, GetParam().Reached);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, GameEventsTest,
    ::testing::Values(ActionCase{"Continue", &UITemplate::GameEvents::ContinueAction, {}},
                      ActionCase{"NextLevel", &UITemplate::GameEvents::NextLevel, {}},
                      ActionCase{"Restart", &UITemplate::GameEvents::RestartAction, {"Restart"}},
                      ActionCase{"Skip", &UITemplate::GameEvents::SkipAction, {"Skip"}},
                      ActionCase{"Hint", &UITemplate::GameEvents::HintAction, {"Hint"}}),
    [](const auto& test) { return std::string(test.param.Name); });

} // namespace
