/*
 * Sends pointer phases into a UiScene and checks which component answers. A ray picks the topmost
 * target at the point, and the event then goes to a handler on that object or above it, so covers,
 * groups and children all affect the result. The tests compare click counts, tints, toggle values
 * and collider presses after such input. The last one takes its pointer positions from the canvas
 * projection, so that hit testing and drawing must agree in perspective.
 */
#include "engine/ui/EventSystem.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {
// The middle of the 1080 x 1920 screen that the UiScene canvas has.
constexpr Vector2 Centre{540, 960};

// A 200 x 100 button in the middle of the screen that counts its clicks.
struct ButtonScene : UiScene {
    ButtonScene() {
        ButtonObject = AddBox("Button", nullptr, Centre, {200, 100});
        Graphic = ButtonObject->AddComponent<Image>();
        Target = ButtonObject->AddComponent<engine::Button>();
        // The handler captures this, so a ButtonScene has to stay at the address where it was
        // built; handlers in a copy would still count into the original.
        Target->OnClick.Subscribe(this, 0, [this] { ++Clicks; });
    }
    SceneObject* ButtonObject;
    Image* Graphic;
    engine::Button* Target;
    int Clicks = 0;
};
} // namespace

TEST(EventSystemTest, OnlyTheTopmostInteractableButtonIsClicked) {
    // A later sibling lies on top, and a cover that catches the ray swallows the click even though
    // it has no handler. The ray passes on only when the cover is no raycast target or its group
    // does not block.
    const struct {
        const char* Name;
        std::function<void(ButtonScene&)> Arrange;
        int ExpectedClicks;
    } cases[] = {
        {"uncovered", [](ButtonScene&) {}, 1},
        {"covered by a later sibling", [](ButtonScene& s) { s.AddBox("Cover", nullptr, Centre, {400, 400})->AddComponent<Image>(); }, 0},
        {"covered by an invisible image",
         [](ButtonScene& s) {
             // Full transparency does not let the ray through: what counts is the target flag, not
             // what can be seen.
             s.AddBox("Cover", nullptr, Centre, {400, 400})->AddComponent<Image>()->SetColor(Color::Clear);
         },
         0},
        {"cover is no raycast target",
         [](ButtonScene& s) {
             s.AddBox("Cover", nullptr, Centre, {400, 400})->AddComponent<Image>()->SetRaycastTarget(false);
         },
         1},
        {"cover lets rays through",
         [](ButtonScene& s) {
             SceneObject* cover = s.AddBox("Cover", nullptr, Centre, {400, 400});
             cover->AddComponent<Image>();
             cover->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         1},
        {"cover sits below in draw order",
         [](ButtonScene& s) {
             s.AddBox("Cover", nullptr, Centre, {400, 400})->AddComponent<Image>();
             // The cover was created after the button, so without this move it would be on top and
             // the count would be 0.
             s.ButtonObject->SetAsLastSibling();
         },
         1},
        {"button inactive", [](ButtonScene& s) { s.ButtonObject->SetActive(false); }, 0},
        {"button not interactable", [](ButtonScene& s) { s.Target->SetInteractable(false); }, 0},
        {"group not interactable", [](ButtonScene& s) { s.Root->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0},
    };
    for (const auto& c : cases) {
        ButtonScene scene;
        c.Arrange(scene);
        scene.Click(Centre);
        EXPECT_EQ(scene.Clicks, c.ExpectedClicks) << c.Name;
    }
}

TEST(EventSystemTest, ClickNeedsDownAndUpOnTheSameButtonAndBubblesFromChildren) {
    // The label spans 10 to 90 of the button's 200 units. This point is at 40, on the label, while
    // Centre is at 100, beside it on the bare button.
    const Vector2 onLabel = Centre + Vector2{-60, 0};
    const Vector2 outside = Centre + Vector2{0, 300};
    const struct {
        Vector2 Down;
        Vector2 Up;
        // Going down on the label and up on the bare button hits two objects, but both lead to the
        // same button, so it is a click. With either end outside the button there is none.
        int ExpectedClicks;
    } cases[] = {{Centre, Centre, 1}, {onLabel, onLabel, 1}, {onLabel, Centre, 1}, {Centre, outside, 0}, {outside, Centre, 0}};
    for (const auto& c : cases) {
        ButtonScene scene;
        // A label-like child with no handler of its own, over the left part of the button.
        scene.AddBox("Label", scene.ButtonObject, {50, 50}, {80, 60})->AddComponent<Image>();
        scene.Pointer(PointerPhase::Down, c.Down);
        scene.Pointer(PointerPhase::Up, c.Up);
        EXPECT_EQ(scene.Clicks, c.ExpectedClicks) << c.Down << " -> " << c.Up;
    }
}

TEST(EventSystemTest, PressTintFollowsThePointerAndDisabledTintTheGroup) {
    ButtonScene scene;
    // The tint is worked out from the Selectables passed in at the moment of the call, so the
    // lambda asks anew after every step.
    const Selectable* const enclosing[] = {scene.Target};
    const auto tint = [&] { return Selectable::TintFor(*scene.Graphic, enclosing); };
    EXPECT_EQ(tint(), scene.Target->NormalColor());
    scene.Pointer(PointerPhase::Down, Centre);
    EXPECT_EQ(tint(), scene.Target->PressedColor());
    // Leaving the button with the pointer held shows the normal colour but does not forget the
    // press: coming back shows the pressed colour with no second Down.
    scene.Pointer(PointerPhase::Move, Centre + Vector2{0, 300});
    EXPECT_EQ(tint(), scene.Target->NormalColor());
    scene.Pointer(PointerPhase::Move, Centre);
    EXPECT_EQ(tint(), scene.Target->PressedColor());
    scene.Pointer(PointerPhase::Up, Centre);
    EXPECT_EQ(tint(), scene.Target->NormalColor());
    // The group sits on the root and the button's own flag is untouched, yet the tint changes
    // without another pointer event.
    scene.Root->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(tint(), scene.Target->DisabledColor());
    // The game's colour is left alone.
    EXPECT_EQ(scene.Graphic->GetColor(), Color::White);
}

TEST(EventSystemTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    UiScene scene;
    SceneObject* object = scene.AddBox("Toggle", nullptr, Centre, {100, 100});
    object->AddComponent<Image>();
    auto* toggle = object->AddComponent<Toggle>();
    auto* checkmark = scene.AddBox("Checkmark", object, {50, 50}, {60, 60})->AddComponent<Image>();
    // Handing over the checkmark already brings it in line with the toggle, which is off, so its
    // object is inactive before the first click.
    toggle->SetCheckmark(checkmark);
    std::vector<bool> changes;
    toggle->OnValueChanged.Subscribe(&changes, 0, [&changes](bool on) { changes.push_back(on); });
    EXPECT_FALSE(checkmark->GetSceneObject().ActiveSelf());

    scene.Click(Centre);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkmark->GetSceneObject().ActiveSelf());
    // The checkmark is on top now: clicking it still reaches the toggle.
    scene.Click(Centre);
    EXPECT_FALSE(toggle->IsOn());
    // Setting the value it already has notifies nobody, and the WithoutNotify form changes value
    // and checkmark silently. The list therefore holds just the two clicks.
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(checkmark->GetSceneObject().ActiveSelf());
}

TEST(EventSystemTest, ColliderIsPressedInsideItsBoxAndReleasedWherever) {
    // Without a size the collider takes the object's 200 x 100 box: 90 to the right is inside, 110
    // is not. A size of 50 reaches 25 each way, so 30 misses. Moved by 100 it covers 75 to 125,
    // and 110 hits although it lies outside the object's own box.
    const struct {
        std::optional<Vector2> Size;
        Vector2 Offset;
        Vector2 Press;
        bool ExpectPress;
    } cases[] = {
        {std::nullopt, {}, Centre + Vector2{90, 40}, true},
        {std::nullopt, {}, Centre + Vector2{110, 0}, false},
        {Vector2{50, 50}, {}, Centre + Vector2{30, 0}, false},
        {Vector2{50, 50}, {100, 0}, Centre + Vector2{110, 0}, true},
    };
    for (const auto& c : cases) {
        UiScene scene;
        auto* collider = scene.AddBox("Collider", nullptr, Centre, {200, 100})->AddComponent<BoxCollider2D>();
        collider->SetSize(c.Size);
        collider->SetOffset(c.Offset);
        int presses = 0, releases = 0;
        collider->OnPress.Subscribe(&presses, 0, [&presses] { ++presses; });
        collider->OnRelease.Subscribe(&releases, 0, [&releases] { ++releases; });
        scene.Pointer(PointerPhase::Down, c.Press);
        // The release comes far from the collider and must still reach the one that was pressed;
        // after a missed press it must reach none.
        scene.Pointer(PointerPhase::Up, {10, 10});
        EXPECT_EQ(presses, c.ExpectPress ? 1 : 0) << c.Press;
        EXPECT_EQ(releases, presses) << c.Press;
    }
}

TEST(EventSystemTest, TumbledGridIsHitWhereItIsDrawn) {
    // Two cells of a grid turned half-way about Y and pushed back in depth: mirrored and
    // foreshortened by the perspective, the left cell is drawn on the right.
    UiScene scene;
    // The cells' centres, at 100 and 400, lie 150 either side of the grid's middle at 250, so half
    // a turn swaps their sides.
    SceneObject* grid = scene.AddBox("Grid", nullptr, {400, 1200}, {500, 200});
    grid->GetTransform().SetLocalZ(800.0f);
    grid->GetTransform().SetLocalEulerAngles({0, 180, 0});
    SceneObject* cells[] = {scene.AddBox("Left", grid, {100, 100}, {200, 200}),
                            scene.AddBox("Right", grid, {400, 100}, {200, 200})};
    int pressed[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        // The index is captured by value because the handlers run after the loop has ended.
        cells[i]->AddComponent<BoxCollider2D>()->OnPress.Subscribe(&pressed[i], 0, [&pressed, i] { ++pressed[i]; });
    }
    const Projection projection = scene.Canvas->GetProjection();
    const auto drawnAt = [&](SceneObject* cell, Vector2 local) {
        return projection.WorldToScreen(cell->GetTransform().LocalToWorld().MultiplyPoint3x4({local.X, local.Y, 0}));
    };
    // Makes sure the cells really are mirrored; otherwise the presses below would prove nothing
    // about the turn.
    EXPECT_GT(drawnAt(cells[0], {}).X, drawnAt(cells[1], {}).X);

    scene.Pointer(PointerPhase::Down, drawnAt(cells[0], {}));
    scene.Pointer(PointerPhase::Up, drawnAt(cells[0], {}));
    EXPECT_EQ(pressed[0], 1);
    EXPECT_EQ(pressed[1], 0);
    // Near the corners, where a flat (unprojected) test would miss.
    for (SceneObject* cell : cells) {
        // The points lie 10 units inside the cell's edges, which are 100 from its centre.
        for (const Vector2 local : {Vector2{-90, -90}, Vector2{90, 90}, Vector2{-90, 90}, Vector2{90, -90}}) {
            EXPECT_EQ(EventSystem::RaycastAll(scene.Scene, drawnAt(cell, local)), std::vector<SceneObject*>{cell})
                << cell->Name() << " " << local;
        }
    }
}
