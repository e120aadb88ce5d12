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
};

} // namespace engine::platform
