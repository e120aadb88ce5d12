#pragma once

#include "engine/math/Vector3.h"
#include "puzzle/Compliment.h"

namespace UITemplate {

// One authored level of a pack. Kept for the level assets; this game's screens read none of it.
struct Level {
    int row = 5;
    int column = 5;
    engine::Vector3 levelContainerDelta{};
    int messagePopupIndex = -1;
    Compliment::Type complimentType = Compliment::Type::None;
    float maxCellSize = 140.0f;
};

} // namespace UITemplate
