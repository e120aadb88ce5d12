/*
 * Walks the home panel through its introduction: SetupGhost blocks input, PlayButtonsAnimation
 * brings the buttons in, at once or after a loader is gone, and UnlockAnimation ends the block.
 * Most tests call these steps directly in that order, while the last one lets animation events
 * call them. Progress is observed by ticking the scene and reading the name of the state each
 * Animator is in. The consent flag, the saved game and the time scale are global, so tests set
 * what they need before starting the animation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/RocketGhostController.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "progress/Scores.h"
#include "screens/HomeUiManager.h"
#include "screens/StartButtonsController.h"
#include "services/GooglePlayMessage.h"
#include "services/SocialFunctions.h"
#include "tests/engine/ui/UiScene.h"
#include "tests/progress/RecordFixture.h"

using namespace engine;
using UITemplate::HomeUiManager;
using UITemplate::StartButtonsController;

namespace {

const Color Green{0.0f, 1.0f, 0.0f, 1.0f};
const Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

// Idle until triggered; "show", "hide" and "firstShow" each enter a state of that name.
std::shared_ptr<const AnimatorController> TriggerStates() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState({"Idle"});
    for (const char* name : {"show", "hide", "firstShow"}) {
        // The state and its trigger share one name. No follow-up state is given, so an animator
        // stays in "show" or "hide" after the 0.3 s clip ends, and tests can read the name long
        // afterwards.
        c->AddState({name, std::make_shared<AnimationClip>(name, 0.3f)});
        c->AddAnyStateTransition(name, name);
    }
    return c;
}

// The home panel with its start buttons and a loader template whose loader times out after 5 s.
class HomeUiManagerTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        // Tests search the panel for a child called "Loader", so the factory has to keep that
        // object name and attach it to the parent it is given.
        Templates::Register("Prefabs/Loader", [](SceneObject* parent) {
            SceneObject* loader = parent->GetScene().CreateObject("Loader", parent);
            loader->AddComponent<UITemplate::RocketGhostController>();
            return loader;
        });
        panel = ui.Scene.CreateObject("HomePanel", ui.Root);
        panelAnimator = panel->AddComponent<Animator>();
        panelAnimator->SetController(TriggerStates());
        SceneObject* buttons = ui.Scene.CreateObject("StartButtons", panel);
        start = buttons->AddComponent<StartButtonsController>();
        start->_continueButton = AddButton(buttons, "Continue");
        start->_newGameButton = AddButton(buttons, "NewGame");
        start->_greenColor = Green;
        start->_grayColor = Grey;
        home = panel->AddComponent<HomeUiManager>();
        home->_startButtonsController = start;
    }
    SceneObject* AddButton(SceneObject* parent, const char* name) {
        SceneObject* button = ui.AddBox(name, parent, {0, 0}, {100, 40});
        // The half-transparent alpha is deliberate: the colour test expects 0.5 to survive when
        // the button is tinted green or grey.
        button->AddComponent<Image>()->SetColor(Color{1, 1, 1, 0.5f});
        button->AddComponent<Button>();
        button->AddComponent<Animator>()->SetController(TriggerStates());
        return button;
    }
    std::string StateOf(SceneObject* object) { return object->GetComponent<Animator>()->CurrentStateName(); }
    // Ticks whole frames until the sum reaches the requested time, so it can run over by up to one
    // frame. Keep margins around a deadline larger than that.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += UiScene::FrameSeconds) ui.Scene.Tick(UiScene::FrameSeconds);
    }

    // The raw pointers below refer to objects created in this scene and are usable only while it
    // exists.
    UiScene ui;
    SceneObject* panel = nullptr;
    Animator* panelAnimator = nullptr;
    StartButtonsController* start = nullptr;
    HomeUiManager* home = nullptr;
};

TEST_F(HomeUiManagerTest, OfflineAndWithoutConsentTheButtonsComeWithoutALoaderInSight) {
    home->SetupGhost();
    EXPECT_TRUE(home->BlockAnimation());
    home->PlayButtonsAnimation();
    EXPECT_FALSE(home->LoaderExists()) << "made and removed within the frame";
    EXPECT_EQ(panel->Find("Loader"), nullptr);
    Run(0.1f);
    EXPECT_EQ(StateOf(start->_newGameButton), "show");
}

TEST_F(HomeUiManagerTest, WithConsentAndNoCloudCopyTheButtonsWaitForTheLoadersTimeout) {
    if (UITemplate::SocialFunctions::SaveLoaded()) GTEST_SKIP() << "without game services the cloud copy counts as loaded";
    UITemplate::GooglePlayMessage::SetGooglePlayMessageAllowed(true);
    home->SetupGhost();
    home->PlayButtonsAnimation();
    // Stops just short of the 5 s timeout; the further 0.2 s below brings the total to 5.1 s, past
    // it.
    Run(4.9f);
    EXPECT_TRUE(home->LoaderExists());
    EXPECT_TRUE(UITemplate::GameManager::BlockChangeGameState()) << "no leaving home behind the loader";
    EXPECT_EQ(StateOf(start->_newGameButton), "hide");
    Run(0.2f);
    EXPECT_FALSE(home->LoaderExists());
    EXPECT_FALSE(UITemplate::GameManager::BlockChangeGameState());
    EXPECT_EQ(StateOf(start->_newGameButton), "show");
}

TEST_F(HomeUiManagerTest, OutsideTheIntroductionTheButtonsComeAtOnce) {
    UITemplate::GooglePlayMessage::SetGooglePlayMessageAllowed(true);
    // SetupGhost is left out on purpose: even with consent given, there is then no loader to wait
    // for.
    home->PlayButtonsAnimation();
    EXPECT_FALSE(home->LoaderExists());
    Run(0.05f);
    EXPECT_EQ(StateOf(start->_newGameButton), "show");
}

TEST_F(HomeUiManagerTest, AStoredGameOffersContinueInGreenAndNewGameInGrey) {
    // The stored round comes first, and Restart() then has to leave no saved game for the second.
    // Both buttons are tinted in both rounds, even when Continue is inactive: with a stored game
    // Continue is green and New Game grey, without one the colours change places.
    for (const bool stored : {true, false}) {
        SCOPED_TRACE(stored ? "stored game" : "no stored game");
        if (stored) UITemplate::Scores::Instance().SetGamePlaySave(QuandleGamePlaySave{});
        else Restart();
        start->PlayAnimation();
        EXPECT_EQ(start->_continueButton->ActiveSelf(), stored);
        EXPECT_EQ(start->_continueButton->GetComponent<Image>()->GetColor(), (stored ? Green : Grey).WithAlpha(0.5f));
        EXPECT_EQ(start->_newGameButton->GetComponent<Image>()->GetColor(), (stored ? Grey : Green).WithAlpha(0.5f));
    }
}

TEST_F(HomeUiManagerTest, EachButtonIsShownAFifthOfASecondAfterTheLastWhileTheGameIsStopped) {
    UITemplate::Scores::Instance().SetGamePlaySave(QuandleGamePlaySave{});
    // Nested under the New Game button, so the test also shows that animators deeper in the
    // hierarchy take their turn, after their parent.
    SceneObject* third = AddButton(start->_newGameButton, "Badge");
    // With scaled time stopped, the stagger can only advance on real time, which is also what the
    // test measures.
    Time::SetTimeScale(0.0f);
    start->PlayAnimation();
    // -1 marks a button not yet seen in "show", so only the first frame in that state is recorded.
    std::vector<double> shownAt(3, -1.0);
    const SceneObject* order[] = {start->_continueButton, start->_newGameButton, third};
    const double begin = Time::RealTime();
    for (int frame = 0; frame < 60; ++frame) {
        ui.Scene.Tick(UiScene::FrameSeconds);
        for (int i = 0; i < 3; ++i) {
            if (shownAt[i] < 0 && order[i]->GetComponent<Animator>()->CurrentStateName() == "show")
                shownAt[i] = Time::RealTime() - begin;
        }
    }
    // The first button shows in the first frame and the others about 0.2 s and 0.4 s after it. The
    // tolerance is there because a change can only be noticed at a frame step.
    EXPECT_NEAR(shownAt[0], UiScene::FrameSeconds, 0.02);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 0.2, 0.02);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 0.2, 0.02);
}

TEST_F(HomeUiManagerTest, TheFifthTapOnTheLogoReplaysTheIntroductionAndTapsDuringItDoNotCount) {
    home->SetupGhost();
    // Five taps would be enough for a replay, but the introduction is still blocking, so the count
    // stays at 0.
    for (int tap = 0; tap < 5; ++tap) home->PlayAnimationAgain();
    EXPECT_EQ(home->Clicks(), 0);
    home->UnlockAnimation();
    for (int tap = 0; tap < 4; ++tap) home->PlayAnimationAgain();
    EXPECT_EQ(home->Clicks(), 4);
    EXPECT_EQ(panelAnimator->CurrentStateName(), "Idle");
    // The fifth counted tap resets the count and fires the trigger. No tick follows, so the state
    // has to change within the call.
    home->PlayAnimationAgain();
    EXPECT_EQ(home->Clicks(), 0);
    EXPECT_EQ(panelAnimator->CurrentStateName(), "firstShow");
}

TEST_F(HomeUiManagerTest, ThePanelsAnimationEventsRunTheIntroduction) {
    auto clip = std::make_shared<AnimationClip>("firstShow", 1.0f);
    // Events name the HomeUiManager method to call, so renaming one of these methods breaks the
    // introduction without a compile error.
    clip->AddEvent({0.0f, {}, "SetupGhost"});
    clip->AddEvent({0.5f, {}, "PlayButtonsAnimation"});
    clip->AddEvent({1.0f, {}, "UnlockAnimation"});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({"Idle"});
    controller->AddState({"firstShow", clip});
    controller->AddAnyStateTransition("firstShow", "firstShow");
    // Replaces the controller from SetUp, whose "firstShow" clip carries no events.
    panelAnimator->SetController(controller);
    panelAnimator->SetTrigger("firstShow");
    // The three runs end at about 0.1 s, 0.7 s and 1.1 s, each just past one of the events at 0,
    // 0.5 and 1 s.
    Run(0.1f);
    EXPECT_TRUE(home->BlockAnimation());
    EXPECT_EQ(StateOf(start->_newGameButton), "hide");
    Run(0.6f);
    EXPECT_EQ(StateOf(start->_newGameButton), "show");
    Run(0.4f);
    EXPECT_FALSE(home->BlockAnimation());
}

} // namespace
