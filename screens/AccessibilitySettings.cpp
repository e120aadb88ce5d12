/*
 * Maps each choice to an integer in the key-value store. No copy is held here, so a getter sees
 * the latest write on its next call.
 */
#include "screens/AccessibilitySettings.h"

#include "engine/core/KeyValueStore.h"

namespace UITemplate {

namespace {
// Only exactly 1 counts as on: a stored 2 reads as off, just like the default 0.
bool Read(const char* key) { return engine::KeyValueStore::Current().GetInt(key, 0) == 1; }
void Write(const char* key, bool value) { engine::KeyValueStore::Current().SetInt(key, value ? 1 : 0); }
} // namespace

bool AccessibilitySettings::ShapesOnCells() { return Read(ShapesOnCellsKey); }
void AccessibilitySettings::SetShapesOnCells(bool value) { Write(ShapesOnCellsKey, value); }
bool AccessibilitySettings::HighContrast() { return Read(HighContrastKey); }
void AccessibilitySettings::SetHighContrast(bool value) { Write(HighContrastKey, value); }
bool AccessibilitySettings::ReducedMotion() { return Read(ReducedMotionKey); }
void AccessibilitySettings::SetReducedMotion(bool value) { Write(ReducedMotionKey, value); }

} // namespace UITemplate
