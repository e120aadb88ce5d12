/*
 * Checks a ScrollRect as a user meets it: dragging, tapping, flinging, pulling past an edge and
 * turning the wheel. ListScene builds a viewport with a mask and a grid of buttons whose height
 * follows its rows, and runs a frame so that the content has its size before a test starts. Tests
 * then send pointer events and read the scroll offset, the velocity and the shared click count.
 * Positions are given with Y up, and the offset grows from 0 at the top of the list as the content
 * moves up.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {

constexpr Vector2 ViewCentre{540, 960};
constexpr Vector2 ViewSize{600, 800};
// 960 + 400 = 1360, measured from the bottom of the screen.
constexpr float ViewTop = ViewCentre.Y + ViewSize.Y / 2;
constexpr float Row = 170; // a 150-unit cell and 20 of spacing

// A masked 600 x 800 viewport holding a three-column grid of 150-unit buttons that count clicks.
struct ListScene : UiScene {
    explicit ListScene(int buttons = 30) {
        Viewport = AddBox("Viewport", nullptr, ViewCentre, ViewSize);
        Viewport->AddComponent<Image>();
        Viewport->AddComponent<RectMask2D>();
        Scroll = Viewport->AddComponent<ScrollRect>();
        Content = Scene.CreateObject("Content", Viewport);
        // Anchored along the viewport's top edge, the content takes its width from the viewport
        // and grows downwards from the pivot as rows are added.
        Content->GetTransform().SetAnchors({0, 1}, {1, 1});
        Content->GetTransform().SetPivot({0.5f, 1});
        auto* grid = Content->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({150, 150});
        grid->SetSpacing({20, 20});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        Content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        Scroll->SetContent(Content);
        for (int i = 0; i < buttons; ++i) AddButton();
        // The layout runs here. Before it the content does not yet have the height that the scroll
        // limits are worked out from.
        Scene.Tick(FrameSeconds);
    }

    void AddButton() {
        SceneObject* object = Scene.CreateObject("Button" + std::to_string(Content->ChildCount() + 1), Content);
        object->AddComponent<Image>();
        // The handler captures this, so a ListScene must stay where it was constructed.
        object->AddComponent<engine::Button>()->OnClick.Subscribe(this, 0, [this] { ++Clicks; });
    }

    // Down, a move per frame by `step` for `frames` frames, then up where it ended.
    void Drag(Vector2 from, Vector2 step, int frames) {
        Pointer(PointerPhase::Down, from);
        for (int i = 1; i <= frames; ++i) Pointer(PointerPhase::Move, from + step * static_cast<float>(i));
        // Released exactly where the last move ended, so the release adds no movement of its own.
        Pointer(PointerPhase::Up, from + step * static_cast<float>(frames));
    }
    void Run(float seconds) {
        // Runs whole frames until at least this much time has passed.
        for (float t = 0; t < seconds; t += FrameSeconds) Scene.Tick(FrameSeconds);
    }
    float Offset() const { return Scroll->ScrollPosition().Y; }

    SceneObject* Viewport;
    ScrollRect* Scroll;
    SceneObject* Content;
    int Clicks = 0;
};

} // namespace

TEST(ScrollRectTest, ContentFollowsItsLayoutGroup) {
    ListScene scene(30);
    EXPECT_FLOAT_EQ(scene.Content->GetTransform().GetRect().Height, 10 * 150 + 9 * 20);
    scene.AddButton();
    scene.Scene.Tick(UiScene::FrameSeconds);
    // Thirty buttons fill ten rows of three, so one more opens an eleventh: 1650 + 200 = 1850. The
    // width stays that of the viewport, as the fitter is set for the vertical direction alone.
    EXPECT_FLOAT_EQ(scene.Content->GetTransform().GetRect().Height, 11 * 150 + 10 * 20);
    EXPECT_FLOAT_EQ(scene.Content->GetTransform().GetRect().Width, ViewSize.X);
}

TEST(ScrollRectTest, ADragScrollsAndPressesNothingWhileATapPresses) {
    // (340, 1280) lies in the first cell, which spans 240 to 390 across and 1210 to 1360 up.
    const Vector2 onFirstButton{ViewCentre.X - 200, ViewTop - 80};
    ListScene scene;
    scene.Pointer(PointerPhase::Down, onFirstButton);
    for (int i = 1; i <= 10; ++i) scene.Pointer(PointerPhase::Move, onFirstButton + Vector2{0, 30.0f * i});
    // Ten moves of 30 scroll by the full 300, so the distance spent reaching the drag threshold is
    // not lost. The pointer ends at Y 1580, above the viewport, and the drag still has to follow.
    // Read before the release, after which the list may coast on.
    EXPECT_NEAR(scene.Offset(), 300, 0.5f);
    // The button is no longer drawn pressed once the drag began.
    EXPECT_FALSE(scene.Content->Child(0)->GetComponent<engine::Button>()->IsPressed());
    scene.Pointer(PointerPhase::Up, onFirstButton + Vector2{0, 300});
    EXPECT_EQ(scene.Clicks, 0);

    // A wobble below the drag threshold is still a tap.
    ListScene tapped;
    // Moves 9 units in all and stays on the same button.
    tapped.Drag(onFirstButton, {0, 3}, 3);
    EXPECT_EQ(tapped.Clicks, 1);
    EXPECT_FLOAT_EQ(tapped.Offset(), 0);
}

TEST(ScrollRectTest, AFlingCoastsSlowsDownAndStops) {
    ListScene scene;
    // Pulls up by 8 * 25 = 200, which leaves most of the 880 scroll range for coasting.
    scene.Drag({ViewCentre.X, ViewCentre.Y - 200}, {0, 25}, 8);
    const float released = scene.Offset();
    scene.Run(0.1f);
    const float soon = scene.Offset();
    EXPECT_GT(soon, released);
    const float earlySpeed = scene.Scroll->Velocity().Y;
    scene.Run(0.5f);
    EXPECT_LT(scene.Scroll->Velocity().Y, earlySpeed);
    scene.Run(6.0f);
    EXPECT_TRUE(scene.Scroll->Settled());
    const float rest = scene.Offset();
    scene.Run(0.5f);
    EXPECT_FLOAT_EQ(scene.Offset(), rest);
}

TEST(ScrollRectTest, PulledPastAnEdgeItStretchesLessAndSpringsBack) {
    // The furthest regular offset is the content height less the viewport, 1680 - 800 = 880.
    const float bottom = (10 * 150 + 9 * 20) - ViewSize.Y;
    const struct {
        const char* Name;
        float Start;
        float Pull; // per frame, for 10 frames
        float Rest;
    } cases[] = {{"top", 0, -40, 0}, {"bottom", bottom, 40, bottom}};
    for (const auto& c : cases) {
        ListScene scene;
        scene.Scroll->SetScrollPosition({0, c.Start});
        scene.Pointer(PointerPhase::Down, ViewCentre);
        for (int i = 1; i <= 10; ++i) scene.Pointer(PointerPhase::Move, ViewCentre + Vector2{0, c.Pull * i});
        // The pointer moves 400 past the edge. The content must give way visibly but by less than
        // that. The absolute value serves both edges, since the offset falls below 0 at the top
        // and rises above 880 at the bottom.
        const float stretch = std::abs(scene.Offset() - c.Rest);
        EXPECT_GT(stretch, 20) << c.Name;
        EXPECT_LT(stretch, 400) << c.Name;
        scene.Pointer(PointerPhase::Up, ViewCentre + Vector2{0, c.Pull * 10});
        scene.Run(1.0f);
        EXPECT_NEAR(scene.Offset(), c.Rest, 0.05f) << c.Name;
        EXPECT_TRUE(scene.Scroll->Settled()) << c.Name;
    }
}

TEST(ScrollRectTest, OutsideTheViewportNothingIsHit) {
    ListScene scene;
    // The sixth row lies below the viewport's bottom edge, over empty screen.
    SceneObject* hidden = scene.Content->Child(15);
    const auto rect = EventSystem::ScreenRect(*hidden);
    ASSERT_TRUE(rect);
    // Screen rectangles count down from the top, while raycasts and clicks count up from the
    // bottom, hence 1920 minus the centre.
    const Vector2 centre{rect->X + rect->Width / 2, 1920 - (rect->Y + rect->Height / 2)};
    // Confirms that the point really is below the viewport, at 1360 - 925 = 435 against an edge at
    // 560. Otherwise the checks that follow would prove nothing.
    EXPECT_LT(centre.Y, ViewCentre.Y - ViewSize.Y / 2);
    EXPECT_EQ(EventSystem::Raycast(scene.Scene, centre), nullptr);
    scene.Click(centre);
    EXPECT_EQ(scene.Clicks, 0);
    // Scrolled into view, the same row is hit.
    scene.Scroll->SetScrollPosition({0, 5 * Row});
    scene.Scene.Tick(UiScene::FrameSeconds);
    const auto shown = EventSystem::ScreenRect(*hidden);
    EXPECT_EQ(EventSystem::Raycast(scene.Scene, {shown->X + 75, 1920 - (shown->Y + 75)}), hidden);
}

TEST(ScrollRectTest, TheWheelScrollsBySensitivityAndStopsAtTheEdges) {
    const float bottom = (10 * 150 + 9 * 20) - ViewSize.Y;
    ListScene scene;
    const auto wheel = [&scene](float notches) {
        // The event is only queued as input here; the tick that follows lets the scene act on it.
        Input::FeedPointer({PointerPhase::Scroll, ViewCentre, {0, notches}});
        scene.Scene.Tick(UiScene::FrameSeconds);
    };
    wheel(-2);
    EXPECT_FLOAT_EQ(scene.Offset(), 2 * scene.Scroll->ScrollSensitivity());
    wheel(1);
    EXPECT_FLOAT_EQ(scene.Offset(), scene.Scroll->ScrollSensitivity());
    // More notches than are left to the top: the wheel stops at the edge instead of stretching
    // past it as a drag does.
    wheel(5);
    EXPECT_FLOAT_EQ(scene.Offset(), 0);
    wheel(-100);
    EXPECT_FLOAT_EQ(scene.Offset(), bottom);
    // The normalized position runs the other way from the offset, with 0 at the bottom.
    EXPECT_FLOAT_EQ(scene.Scroll->NormalizedPosition().Y, 0);
}
