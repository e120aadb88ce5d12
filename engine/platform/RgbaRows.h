#pragma once

#include <SDL.h>

namespace engine::platform {

// Rows of RGBA32 texels written in another 32-bit layout, out of place or in place (the same
// memory and pitch). The software renderer's targets differ from RGBA only in where red and blue
// go, which is swapped here in a loop the compiler vectorises; SDL's converter spends several
// instructions a texel on it, which a start drawing a full-screen background pays for. Other
// layouts go through SDL. False when SDL cannot convert.
bool CopyRgbaRows(int width, int height, const void* source, int sourcePitch, Uint32 format, void* target, int targetPitch);

} // namespace engine::platform
