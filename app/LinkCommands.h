#pragma once

class Driver;

// links: the links opened and the shares handed to the share sheet since the last call.
void RegisterLinkCommands(Driver& driver);
