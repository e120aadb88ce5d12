/*
 * Checks when coroutine sequences on a component resume within a frame and what ends them.
 * Runner's sequences append a word to Steps after their waits, and its LateUpdate appends "late",
 * so the list shows both the frame and the point in it where a sequence went on. The fixture
 * creates the runner, and the tests start a sequence, tick the scene and compare Steps or the
 * count of live sequences.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> Steps;

    Sequence GameWait(float seconds) {
        // Recorded before the first wait, so it shows that StartSequence runs the body at once up
        // to its first co_await.
        Steps.push_back("begin");
        co_await WaitSeconds{seconds};
        Steps.push_back("game");
    }
    Sequence RealWait(float seconds) {
        co_await WaitRealSeconds{seconds};
        Steps.push_back("real");
    }
    Sequence Frames() {
        co_await WaitFrame{};
        Steps.push_back("frame1");
        co_await WaitFrame{};
        Steps.push_back("frame2");
    }
    Sequence EndOfFrame() {
        co_await WaitEndOfFrame{};
        Steps.push_back("end");
    }
    Sequence Inner() {
        co_await WaitFrame{};
        Steps.push_back("inner");
    }
    Sequence Outer() {
        auto inner = Inner();
        co_await inner;
        Steps.push_back("outer");
    }
    // The flag is held by reference across frames, so the caller's variable must outlive the
    // sequence.
    Sequence Until(const bool& flag) {
        const std::function<bool()> ready = [&flag] { return flag; };
        co_await WaitUntil{ready};
        Steps.push_back("until");
    }

protected:
    void LateUpdate() override { Steps.push_back("late"); }
};

class SequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        runner = scene.CreateObject("Runner")->AddComponent<Runner>();
        // Gets the runner's first frame over with no time passing. The "late" it records is
        // cleared so that tests begin with an empty list.
        scene.Tick(0.0f);
        runner->Steps.clear();
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) scene.Tick(dt);
    }
    Scene scene;
    Runner* runner = nullptr;
};

TEST_F(SequenceTest, StartsAtOnceAndResumesAfterTheFrameUpdatesBeforeLateUpdate) {
    runner->StartSequence(runner->Frames());
    EXPECT_TRUE(runner->Steps.empty());
    Frames(2);
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"frame1", "late", "frame2", "late"}));
}

// Real time here is the unscaled dt given to Tick: at 0.1 s a frame, the 0.5 s wait ends in the
// fifth frame, after four "late" entries and before the fifth.
TEST_F(SequenceTest, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeWaitRuns) {
    runner->StartSequence(runner->GameWait(0.5f));
    runner->StartSequence(runner->RealWait(0.5f));
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"begin", "late", "late", "late", "late", "real", "late",
                                                       "late", "late", "late", "late", "late"}));
    runner->Steps.clear();
    Time::SetTimeScale(1.0f);
    // The ten frozen frames counted for nothing, so the game wait still needs its whole 0.5 s:
    // four frames give 0.4 s and the fifth completes it.
    Frames(4);
    EXPECT_EQ(runner->Steps[0], "late") << "0.4 s of game time is not enough";
    Frames(1);
    EXPECT_NE(std::find(runner->Steps.begin(), runner->Steps.end(), "game"), runner->Steps.end());
}

TEST_F(SequenceTest, StopsForGoodWhenItsComponentIsDisabled) {
    runner->StartSequence(runner->Frames());
    runner->SetEnabled(false);
    runner->SetEnabled(true);
    Frames(3);
    // Steps may hold nothing but "late", so it is compared with a list of the same length filled
    // with that word.
    EXPECT_TRUE(runner->Steps.empty() || runner->Steps == std::vector<std::string>(runner->Steps.size(), "late"));
    EXPECT_EQ(scene.Sequences().Count(), 0u);
}

TEST_F(SequenceTest, StopsWhenTheObjectIsDeactivatedOrDestroyed) {
    runner->StartSequence(runner->Frames());
    runner->GetSceneObject().SetActive(false);
    EXPECT_EQ(scene.Sequences().Count(), 0u);
    runner->GetSceneObject().SetActive(true);
    runner->StartSequence(runner->GameWait(1.0f));
    scene.DestroyImmediate(&runner->GetSceneObject());
    EXPECT_EQ(scene.Sequences().Count(), 0u);
    // Two seconds pass, more than the 1 s wait, so a sequence left behind would resume on the
    // destroyed runner. The runner pointer must not be used from here on.
    Frames(20);
}

TEST_F(SequenceTest, EndOfFrameWaitsForTheDrawnFrame) {
    runner->StartSequence(runner->EndOfFrame());
    Frames(1);
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"late", "end"}));
}

TEST_F(SequenceTest, NestedSequenceRunsInPlace) {
    runner->StartSequence(runner->Outer());
    Frames(1);
    // Outer goes on in the same frame in which Inner ends, with no extra frame for the nesting.
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"inner", "outer", "late"}));
}

TEST_F(SequenceTest, WaitUntilResumesWhenTheConditionHolds) {
    bool flag = false;
    runner->StartSequence(runner->Until(flag));
    Frames(2);
    flag = true;
    Frames(1);
    EXPECT_EQ(runner->Steps, (std::vector<std::string>{"late", "late", "until", "late"}));
}

TEST_F(SequenceTest, CannotStartOnAnInactiveComponent) {
    runner->SetEnabled(false);
    // An id of 0 means that no sequence was started.
    EXPECT_EQ(runner->StartSequence(runner->Frames()), 0u);
    EXPECT_EQ(scene.Sequences().Count(), 0u);
}

} // namespace
