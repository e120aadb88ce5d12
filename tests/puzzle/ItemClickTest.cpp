/*
 * Checks the looks of a grid cell and its answer to presses, on three cells made from the app's
 * own cell template. Calls such as SetActive, SetDisable and SetWrong choose a look, which sets
 * colour, ghost, shadow and mark and decides whether a press counts. An accepted press is handed
 * over through the static members CheckOk and ObjIndex, which all cells share.
 */
#include <gtest/gtest.h>

#include "app/scene/GameField.h"
#include "engine/core/Input.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "puzzle/ItemClick.h"
#include "screens/AccessibilitySettings.h"
#include "screens/ColorsPreset.h"

namespace {

using UITemplate::ColorName;
using UITemplate::ColorShade;
using UITemplate::ColorsPreset;

class ItemClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoots({TORSIGRID_SOURCE_DIR "/assets"});
        grid = scene.CreateObject("Grid");
        const auto cell = CellTemplate();
        // The order of creation matters: the press test expects cells[1] to hand over index 1.
        for (int i = 0; i < 3; ++i) cells[i] = scene.Instantiate(cell, grid)->GetComponent<ItemClick>();
    }
    // The collider's events are raised directly, so no pointer input or scene tick is needed.
    static void Press(ItemClick* cell) { cell->GetComponent<engine::BoxCollider2D>()->OnPress.Raise(); }
    static void Release(ItemClick* cell) { cell->GetComponent<engine::BoxCollider2D>()->OnRelease.Raise(); }

    engine::Scene scene;
    engine::SceneObject* grid = nullptr;
    ItemClick* cells[3] = {};
};

TEST_F(ItemClickTest, LooksTakeTheirColoursFromTheTable) {
    cells[0]->SetActive();
    cells[1]->SetDisable();
    cells[2]->SetWrong();
    EXPECT_EQ(cells[0]->_image->GetColor(), ColorsPreset::GetColorByNameShade(ColorName::Green, ColorShade::Normal));
    EXPECT_EQ(cells[1]->_image->GetColor(), ColorsPreset::GetColorByNameShade(ColorName::Gray, ColorShade::Light));
    EXPECT_EQ(cells[2]->_image->GetColor(), ColorsPreset::GetColorByNameShade(ColorName::Red, ColorShade::Normal));
    // A lit cell shows its ghost, a grey one hides its shadow, and a wrong one has a shadow but no
    // ghost.
    EXPECT_TRUE(cells[0]->_ghost->ActiveSelf());
    EXPECT_FALSE(cells[1]->_shadow->ActiveSelf());
    EXPECT_FALSE(cells[2]->_ghost->ActiveSelf());
    EXPECT_TRUE(cells[2]->_shadow->ActiveSelf());
}

TEST_F(ItemClickTest, ShapesOnCellsMarkLitAndHintedCellsWithACheckAndWrongOnesWithACross) {
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*Look)(ItemClick&);
        bool Shapes;
        const char* Mark; // nullptr: no mark shown
    };
    const auto lit = [](ItemClick& cell) { cell.SetActive(); };
    const auto hint = [](ItemClick& cell) { cell.SetHint(); };
    const auto wrong = [](ItemClick& cell) { cell.SetWrong(); };
    const auto grey = [](ItemClick& cell) { cell.SetDisable(); };
    const Case cases[] = {
        {lit, true, "icon_check"}, {hint, true, "icon_check"}, {wrong, true, "icon_close"},
        {grey, true, nullptr},     {lit, false, nullptr},      {wrong, false, nullptr},
    };
    // All cases use the same cell, so a look without a mark also has to remove the one before it:
    // the grey case follows the cross. The setting is written before the look is applied.
    for (const Case& c : cases) {
        UITemplate::AccessibilitySettings::SetShapesOnCells(c.Shapes);
        c.Look(*cells[0]);
        EXPECT_EQ(cells[0]->_mark->ActiveSelf(), c.Mark != nullptr) << c.Shapes << (c.Mark ? c.Mark : "");
        if (c.Mark) {
            EXPECT_EQ(cells[0]->_markIcon->Sprite(), c.Mark);
        }
    }
    // The setting lives in the store, which outlasts this test, so the key is removed for the
    // tests that follow.
    engine::KeyValueStore::Current().DeleteKey(UITemplate::AccessibilitySettings::ShapesOnCellsKey);
}

TEST_F(ItemClickTest, PressHandsTheIndexOverAndReleaseClearsOnlyThePendingFlag) {
    cells[0]->SetActive();
    cells[1]->SetDisable();
    cells[2]->SetWrong();
    // The ignored presses come first, while ObjIndex still holds -1. Once cells[1] has been
    // pressed the index stays at 1 even after the release, and could no longer show that nothing
    // was handed over.
    for (ItemClick* ignoring : {cells[0], cells[2]}) {
        Press(ignoring);
        EXPECT_FALSE(ItemClick::CheckOk) << "lit and wrong cells ignore presses";
        EXPECT_EQ(ItemClick::ObjIndex, -1);
    }
    Press(cells[1]);
    EXPECT_TRUE(ItemClick::CheckOk);
    EXPECT_EQ(ItemClick::ObjIndex, 1);
    Release(cells[1]);
    EXPECT_FALSE(ItemClick::CheckOk);
    EXPECT_EQ(ItemClick::ObjIndex, 1);
    cells[2]->SetDisable();
    Press(cells[2]);
    EXPECT_EQ(ItemClick::ObjIndex, 2) << "a wrong cell greyed for the next grid takes presses again";
}

TEST_F(ItemClickTest, PicturesStandUprightOnASpunGrid) {
    // Half a turn about the x axis would put the pictures upside down with their parent. SetActive
    // has to cancel it, so that their rotation in the world, not relative to the cell, is none.
    grid->GetTransform().SetEulerAngles({180, 0, 0});
    cells[0]->SetActive();
    EXPECT_TRUE(engine::Quaternion::Approximately(cells[0]->_ghost->GetTransform().Rotation(), engine::Quaternion::Identity));
    EXPECT_TRUE(engine::Quaternion::Approximately(cells[0]->_shadow->GetTransform().Rotation(), engine::Quaternion::Identity));
}

} // namespace
