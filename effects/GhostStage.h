#pragma once

namespace UITemplate {

// The steps of preparing the mascot's fly-in, one per frame. They run in the order the
// controller takes them, not in numeric order.
enum class GhostStage {
    None = 0,
    ChangeCanvasTypeToShrink = 1,
    ChangeCanvasTypeToMath = 2,
    ChangeParentToCanvas = 3,
    ChangeParentToDefault = 4,
    GhostToCenter = 5,
    CreateAnimation = 6,
    WaitToPlay = 7,
    Complete = 8,
};

const char* GhostStageName(GhostStage stage);

} // namespace UITemplate
