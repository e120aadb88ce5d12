/*
 * Ticks a scene by hand to check that the grid's cells take the element's width once, on the
 * second frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "screens/MakeGridFlexibleAgain.h"

TEST(MakeGridFlexibleAgainTest, WidensCellsToTheElementOnceAfterAFrame) {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Scene scene;
    auto* element = scene.CreateObject("Element");
    // The height of 80 differs from the cell height of 100, so the later result of 300 by 100
    // shows that only the width is taken over.
    element->GetTransform().SetSizeDelta({300, 80});
    auto* grid = element->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({100, 100});
    element->AddComponent<UITemplate::MakeGridFlexibleAgain>()->_gridLayoutGroup = grid;
    scene.Tick(0.016f);
    EXPECT_EQ(grid->CellSize(), (engine::Vector2{100, 100})) << "waits one frame for layout";
    scene.Tick(0.016f);
    EXPECT_EQ(grid->CellSize(), (engine::Vector2{300, 100}));
    grid->SetCellSize({50, 50});
    scene.Tick(0.016f);
    EXPECT_EQ(grid->CellSize(), (engine::Vector2{50, 50})) << "runs once";
}
