#pragma once

class Driver;
namespace engine::platform {
class Backend;
}

// Every driver command; screenshot only with a backend to draw on.
void RegisterAllCommands(Driver& driver, engine::platform::Backend* backend);
