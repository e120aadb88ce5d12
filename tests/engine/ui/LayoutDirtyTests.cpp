/*
 * Checks that a layout group runs again after a change that affects it and stays idle otherwise.
 * SettledList builds a small list and ticks it until it is at rest; a test then makes a change,
 * ticks the scene, and reads both where a row ended up and how many passes CountingGroup recorded.
 * Passes is shared state that has to be set back to zero right before the frames being measured,
 * since building and changing the list can cause passes of their own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiScene.h"

using namespace engine;

namespace {
// Counts its passes; lays out as a plain vertical group.
class CountingGroup : public VerticalLayoutGroup {
public:
    int Passes = 0;
    // Counts before handing over to the base class, which does the real placing, so the positions
    // checked are those of an ordinary group.
    void ApplyLayout() override {
        ++Passes;
        VerticalLayoutGroup::ApplyLayout();
    }
};

// A vertical list of two rows with layout elements, inside a panel, settled.
struct SettledList {
    // Members are initialised in the order they are declared, and Row uses both Ui and List. Keep
    // those two above First and Second, and keep First above Second, because creation order is
    // also the row order.
    UiScene Ui;
    SceneObject* Panel = Ui.AddBox("Panel", nullptr, {540, 960}, {600, 800});
    SceneObject* List = Ui.Scene.CreateObject("List", Panel);
    CountingGroup* Group = List->AddComponent<CountingGroup>();
    SceneObject* First = Row("First");
    SceneObject* Second = Row("Second");

    SettledList() {
        List->GetTransform().Stretch();
        Group->SetChildControlHeight(true);
        // Without this the rows would share the spare height of the 800 high panel and no longer
        // be 100 high, which the expected tops rely on.
        Group->SetChildForceExpandHeight(false);
        for (int frame = 0; frame < 3; ++frame) Ui.Scene.Tick(UiScene::FrameSeconds);
        Group->Passes = 0;
    }

    SceneObject* Row(const char* name) {
        SceneObject* row = Ui.AddBox(name, List, {}, {100, 100});
        row->AddComponent<LayoutElement>()->SetPreferredHeight(100);
        return row;
    }
    // Top edge of a row below the list's top edge.
    float TopOf(const SceneObject& row) const {
        const Transform& t = row.GetTransform();
        // Anchored position is that of the pivot, with Y up, so the part of the height above the
        // pivot is added and the sign turned. With pivot 0.5, height 100 and Y -150 the top is
        // -(-150 + 50) = 100. Taking the pivot into account is what lets the pivot case expect the
        // same 100.
        return -(t.AnchoredPosition().Y + (1.0f - t.Pivot().Y) * t.GetRect().Height);
    }
};
} // namespace

TEST(LayoutDirtyTest, EachKindOfChangeLaysTheGroupOutAgainAndAStillFrameLaysOutNothing) {
    // The second row starts at 100, below the first. A change that takes the first row out of the
    // layout brings it to 0, and one that puts a row, padding or spacing above it adds that much.
    // A row moved by hand must be put back at 100.
    const struct {
        const char* Change;
        std::function<void(SettledList&)> Apply;
        // Where the second row's top edge is once the change is laid out.
        float SecondTop;
    } cases[] = {
        {"nothing", [](SettledList&) {}, 100},
        {"a child added", [](SettledList& l) { l.Row("Third")->SetAsFirstSibling(); }, 200},
        {"a child removed", [](SettledList& l) { l.Ui.Scene.DestroyImmediate(l.First); }, 0},
        {"a child deactivated", [](SettledList& l) { l.First->SetActive(false); }, 0},
        {"a child moved", [](SettledList& l) { l.Second->GetTransform().SetAnchoredPosition({0, -500}); }, 100},
        {"a child's pivot", [](SettledList& l) { l.Second->GetTransform().SetPivot({0, 0}); }, 100},
        {"a layout element's size", [](SettledList& l) { l.First->GetComponent<LayoutElement>()->SetPreferredHeight(150); }, 150},
        {"a child ignoring layout", [](SettledList& l) { l.First->GetComponent<LayoutElement>()->SetIgnoreLayout(true); }, 0},
        {"the group's padding", [](SettledList& l) { l.Group->SetPadding({.Top = 30}); }, 130},
        {"the group's spacing", [](SettledList& l) { l.Group->SetSpacing(20); }, 120},
        {"the group switched off and on", [](SettledList& l) {
             // The spacing changes and a frame passes while the group is disabled, so the new
             // value can only show if enabling the group causes a layout.
             l.Group->SetEnabled(false);
             l.Group->SetSpacing(20);
             l.Ui.Scene.Tick(UiScene::FrameSeconds);
             l.Group->SetEnabled(true);
         }, 120},
        {"the parent resized", [](SettledList& l) {
             // Aligned to the bottom, the rows depend on the parent's height: 1000 - 100 = 900.
             // The extra tick settles the alignment change first, so that the resize alone has to
             // trigger the next layout.
             l.Group->SetChildAlignment(Alignment::LowerLeft);
             l.Ui.Scene.Tick(UiScene::FrameSeconds);
             l.Panel->GetTransform().SetSizeDelta({600, 1000});
         }, 900},
        {"the canvas resized", [](SettledList& l) {
             // Stretches the panel over the canvas, so the new screen height reaches the list
             // through two levels of parents.
             l.Panel->GetTransform().SetAnchors({0, 0}, {1, 1});
             l.Panel->GetTransform().SetSizeDelta({0, 0});
             l.Group->SetChildAlignment(Alignment::LowerLeft);
             l.Ui.Scene.Tick(UiScene::FrameSeconds);
             l.Ui.Canvas->ApplyScreenSize(1080, 2340);
         }, 2340 - 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Change);
        SettledList list;
        c.Apply(list);
        // Some changes tick the scene themselves, and those passes must not count for the frame
        // below.
        list.Group->Passes = 0;
        list.Ui.Scene.Tick(UiScene::FrameSeconds);
        EXPECT_NEAR(list.TopOf(*list.Second), c.SecondTop, 1e-3f);
        // Compares the text, as comparing two char pointers would depend on where the literals are
        // stored. The label decides which check runs, so renaming the first case changes the test.
        if (std::string_view(c.Change) == "nothing") {
            EXPECT_EQ(list.Group->Passes, 0);
        } else {
            EXPECT_GE(list.Group->Passes, 1);
        }
        // Once settled, frames lay out nothing.
        list.Ui.Scene.Tick(UiScene::FrameSeconds);
        // The frame just run may still hold a follow-up pass, so counting starts after it.
        list.Group->Passes = 0;
        for (int frame = 0; frame < 3; ++frame) list.Ui.Scene.Tick(UiScene::FrameSeconds);
        EXPECT_EQ(list.Group->Passes, 0);
    }
}

TEST(LayoutDirtyTest, AFitterAndItsParentGroupSettleOverFramesAsWhenEveryFrameRan) {
    // The fitter reads the rows the group has placed; a row added later grows the list.
    SettledList list;
    auto* fitter = list.List->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Anchored and pivoted at the parent's top edge, the list grows downwards when the fitter
    // changes its height.
    list.List->GetTransform().SetAnchors({0, 1}, {1, 1});
    list.List->GetTransform().SetPivot({0.5f, 1});
    for (int frame = 0; frame < 3; ++frame) list.Ui.Scene.Tick(UiScene::FrameSeconds);
    EXPECT_FLOAT_EQ(list.List->GetTransform().GetRect().Height, 200);
    list.Row("Third");
    // Several frames are allowed, because the fitter may see the new row only after the group has
    // placed it. Three rows of 100 then give 300, with the third starting at 200.
    for (int frame = 0; frame < 3; ++frame) list.Ui.Scene.Tick(UiScene::FrameSeconds);
    EXPECT_FLOAT_EQ(list.List->GetTransform().GetRect().Height, 300);
    EXPECT_NEAR(list.TopOf(*list.List->Child(2)), 200, 1e-3f);
}
