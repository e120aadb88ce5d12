/*
 * Turns a stage into a fixed text spelled like its enumerator, through a switch without a default
 * branch.
 */
#include "effects/GhostStage.h"

namespace UITemplate {

const char* GhostStageName(GhostStage stage) {
    switch (stage) {
    case GhostStage::None: return "None";
    case GhostStage::ChangeCanvasTypeToShrink: return "ChangeCanvasTypeToShrink";
    case GhostStage::ChangeCanvasTypeToMath: return "ChangeCanvasTypeToMath";
    case GhostStage::ChangeParentToCanvas: return "ChangeParentToCanvas";
    case GhostStage::ChangeParentToDefault: return "ChangeParentToDefault";
    case GhostStage::GhostToCenter: return "GhostToCenter";
    case GhostStage::CreateAnimation: return "CreateAnimation";
    case GhostStage::WaitToPlay: return "WaitToPlay";
    case GhostStage::Complete: return "Complete";
    }
    // Reached by a value that matches no enumerator, such as 9 cast to GhostStage.
    return "Unknown";
}

} // namespace UITemplate
