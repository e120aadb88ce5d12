#pragma once

#include <string>

namespace engine::platform {

// How the game's window opens: portrait by default, resizable.
struct WindowOptions {
    int Width = 540;
    int Height = 960;
    bool Fullscreen = false;
    std::string Title = "Torsigrid";
};

} // namespace engine::platform
