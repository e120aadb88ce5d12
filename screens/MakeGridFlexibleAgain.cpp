/*
 * Waits one frame, then raises the cell size on each axis separately.
 */
#include "screens/MakeGridFlexibleAgain.h"

#include <algorithm>

#include "engine/ui/GridLayoutGroup.h"

namespace UITemplate {

engine::Sequence MakeGridFlexibleAgain::Widen() {
    co_await engine::WaitFrame{};
    if (!_gridLayoutGroup) co_return;
    const engine::Vector2 own = GetTransform().SizeDelta();
    const engine::Vector2 cell = _gridLayoutGroup->CellSize();
    // An own size of 300 x 80 with cells of 200 x 100 gives 300 x 100.
    _gridLayoutGroup->SetCellSize({std::max(own.X, cell.X), std::max(own.Y, cell.Y)});
}

} // namespace UITemplate
