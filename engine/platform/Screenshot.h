#pragma once

#include <filesystem>

#include <SDL.h>

#include "engine/platform/SdlHandles.h"

namespace engine::platform {

// Draws the current frame of the running game (window or offscreen target) and writes it to a
// PNG file. False, with a log line, when there is no backend or the file cannot be written.
bool CaptureScreen(const std::filesystem::path& file);

// What the renderer's target holds now, as opaque RGB; call it before the frame is presented.
// Null, with a log line, when it cannot be read.
SurfaceHandle ReadRendererPixels(SDL_Renderer* renderer);
// Writes those pixels to a PNG file.
bool SaveRendererPixels(SDL_Renderer* renderer, const std::filesystem::path& file);

} // namespace engine::platform
