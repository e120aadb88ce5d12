#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The board behind the grid turns with it. It is the grid's sibling, not its parent (a parent
// would turn the grid twice) nor its child (the grid's children are its cells, counted by index).
class TurnWithGrid : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _grid;

protected:
    void LateUpdate() override;
};
