#pragma once

class Driver;

namespace engine::platform {
class Backend;
}

// screenshot: draws the current frame and writes it to the PNG file the request names; memory:
// the figures that tell a leak from a cache filling up.
void RegisterRenderCommands(Driver& driver, engine::platform::Backend& backend);
