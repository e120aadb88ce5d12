#pragma once

namespace UITemplate {

// The player's choices for colour-blind cues, contrast and motion. Each lives under a key of its
// own in the key-value store (1 on, 0 off); a missing key is off, which is the game as it was
// before the choices existed. Every write reaches the store at once.
class AccessibilitySettings {
public:
    static constexpr const char* ShapesOnCellsKey = "ShapesOnCells";
    static constexpr const char* HighContrastKey = "HighContrast";
    static constexpr const char* ReducedMotionKey = "ReducedMotion";

    // A check on lit and found cells and a cross on wrong ones, besides their colours.
    static bool ShapesOnCells();
    static void SetShapesOnCells(bool value);
    // The high-contrast colour table instead of the usual one.
    static bool HighContrast();
    static void SetHighContrast(bool value);
    // Panels cross-fade instead of scaling and the mascot fades in instead of flying.
    static bool ReducedMotion();
    static void SetReducedMotion(bool value);
};

} // namespace UITemplate
