/*
 * Checks where the grid and the linear layout groups place their children, measured in screen
 * pixels. A test builds a group at a known place in a UiScene, adds children of a deliberately
 * different size, and runs the layout, either by ticking a frame or by forcing a rebuild.
 * ExpectScreenRect then compares the result with positions worked out by hand. Boxes are placed by
 * their centre with Y up, while the expected rectangles have Y down, which is why heights are
 * subtracted from 1920.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/math/MathPrinters.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {
// Screen rectangles have their origin at the top-left of the 1080 x 1920 screen.
void ExpectScreenRect(const SceneObject& object, Rect expected) {
    const auto rect = EventSystem::ScreenRect(object);
    // Guards the dereferences below. A fatal assertion leaves only this helper, so the calling
    // test goes on with its next check.
    ASSERT_TRUE(rect) << object.Name();
    EXPECT_TRUE(Vector2::Approximately(rect->Min(), expected.Min(), 1e-2f)) << object.Name() << " at " << rect->Min();
    EXPECT_TRUE(Vector2::Approximately(rect->Size(), expected.Size(), 1e-2f)) << object.Name() << " sized " << rect->Size();
}
} // namespace

TEST(LayoutTest, GridFillsThreeByThreeCellsFromTheStartCorner) {
    using Corner = GridLayoutGroup::Corner;
    // Children fill row by row away from the start corner. From the upper right, the first row
    // holds 2, 1, 0 seen from the left, which puts child 2 at the top left and child 6 at the
    // bottom right.
    const struct {
        Corner Start;
        int TopLeftChild;
        int BottomRightChild;
    } cases[] = {{Corner::UpperLeft, 0, 8}, {Corner::UpperRight, 2, 6}, {Corner::LowerLeft, 6, 2}, {Corner::LowerRight, 8, 0}};
    for (const auto& c : cases) {
        UiScene scene;
        // 3 * 100 + 2 * 6 = 312 square, its top-left at screen (100, 200) from the top.
        SceneObject* gridObject = scene.AddBox("Grid", nullptr, {256, 1920 - 356}, {312, 312});
        auto* grid = gridObject->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({6, 6});
        grid->SetStartCorner(c.Start);
        std::vector<SceneObject*> cells;
        // Made 10 x 10 so that the expected 100 x 100 can only come from the grid's cell size.
        for (int i = 0; i < 9; ++i) cells.push_back(scene.AddBox("Cell" + std::to_string(i), gridObject, {}, {10, 10}));
        scene.Scene.Tick(UiScene::FrameSeconds);
        SCOPED_TRACE(static_cast<int>(c.Start));
        ExpectScreenRect(*cells[c.TopLeftChild], {100, 200, 100, 100});
        // With an odd number of rows and columns, child 4 is in the centre for each start corner.
        // One cell and one gap are 106, giving (206, 306), and two give (312, 412) for the far
        // corner.
        ExpectScreenRect(*cells[4], {206, 306, 100, 100});
        ExpectScreenRect(*cells[c.BottomRightChild], {312, 412, 100, 100});
    }
}

TEST(LayoutTest, LinearGroupGivesTheSpareRoomToTheFlexibleChild) {
    // Along the axis: 100 fixed, the flexible filler, 200 fixed, spacing 10 and padding 20 at the
    // start of a 1000 long group whose top-left is at screen (100, 200). Across it, children take
    // their preferred size and the flexible one the whole padded room. An inactive child and one
    // that ignores layout take no room.
    for (const int axis : {0, 1}) {
        UiScene scene;
        // Both boxes have their top-left at screen (100, 200). For the horizontal one that is 600
        // - 500 = 100 across and 1920 - (1570 + 150) = 200 down.
        SceneObject* groupObject = axis == 0 ? scene.AddBox("Group", nullptr, {600, 1570}, {1000, 300})
                                             : scene.AddBox("Group", nullptr, {250, 1220}, {300, 1000});
        // Held by the shared base class, so one set of settings and expectations serves both
        // directions.
        LinearLayoutGroup* group = nullptr;
        if (axis == 0) {
            group = groupObject->AddComponent<HorizontalLayoutGroup>();
        } else {
            group = groupObject->AddComponent<VerticalLayoutGroup>();
        }
        group->SetSpacing(10);
        group->SetPadding({.Left = 20, .Top = 20});
        group->SetChildControlWidth(true);
        group->SetChildControlHeight(true);
        // Forced expansion would hand spare room to the fixed children too, and the filler would
        // not get all of it.
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        // Gives the same values to width and height, so a child acts alike whichever axis is the
        // main one.
        const auto addChild = [&](const char* name, float preferred, float flexible) {
            SceneObject* child = scene.AddBox(name, groupObject, {}, {50, 50});
            auto* element = child->AddComponent<LayoutElement>();
            element->SetPreferredWidth(preferred);
            element->SetPreferredHeight(preferred);
            element->SetFlexibleWidth(flexible);
            element->SetFlexibleHeight(flexible);
            return child;
        };
        SceneObject* first = addChild("First", 100, LayoutElement::Unset);
        // Stands between the first child and the filler, so any room or spacing spent on it would
        // push the filler past 130.
        scene.AddBox("Hidden", groupObject, {}, {50, 50})->SetActive(false);
        SceneObject* filler = addChild("Filler", LayoutElement::Unset, 1);
        SceneObject* floating = addChild("Floating", 999, LayoutElement::Unset);
        floating->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
        SceneObject* last = addChild("Last", 200, LayoutElement::Unset);
        // Lays the group out at once, without a frame being run.
        LayoutRebuilder::ForceRebuild(*groupObject);

        SCOPED_TRACE(axis);
        const auto expect = [axis](const SceneObject& child, float start, float length, float across) {
            // Turns distances along and across the axis into a screen rectangle. The cross
            // position is the group's corner plus the padding of 20, so 220 down or 120 across.
            ExpectScreenRect(child, axis == 0 ? Rect{100 + start, 220, length, across} : Rect{120, 200 + start, across, length});
        };
        expect(*first, 20, 100, 100);
        // The filler gets 1000 - 20 padding - 100 - 200 - 2 * 10 spacing = 660, and 300 - 20 = 280
        // across. It starts at 20 + 100 + 10 = 130 and ends at 790, so the last child starts at
        // 800.
        expect(*filler, 130, 660, 280);
        expect(*last, 800, 200, 200);
        // Still the size it was created with, not the preferred 999.
        EXPECT_EQ(floating->GetTransform().SizeDelta(), Vector2(50, 50));
    }
}
