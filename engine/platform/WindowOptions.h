#pragma once

#include <string>

namespace engine::platform {

// How the game's window opens: portrait by default, resizable.
struct WindowOptions {
    int Width = 540;
    int Height = 960;
    bool Fullscreen = false;
    std::string Title = "Torsigrid";
    // Off for benchmarks: presents as soon as a frame is drawn.
    bool FrameLimit = true;
    // A frame that would show exactly what the window shows is not drawn or presented. Off for
    // benchmarks that time the drawing.
    bool SkipUnchangedFrames = true;
};

} // namespace engine::platform
