/*
 * Copies the grid's local rotation to this object in LateUpdate, writing only when the two differ.
 */
#include "puzzle/TurnWithGrid.h"

#include "engine/core/SceneObject.h"

void TurnWithGrid::LateUpdate() {
    const engine::SceneObject* grid = _grid.Get();
    if (!grid) return;
    const engine::Quaternion turn = grid->GetTransform().LocalRotation();
    if (GetTransform().LocalRotation() != turn) GetTransform().SetLocalRotation(turn);
}
