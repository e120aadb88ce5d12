/*
 * Gathers the command groups into one call that fills the driver's handler table. The table holds
 * one handler per name, so if two groups shared a name, the later call would win.
 */
#include "app/DriverCommands.h"

#include "app/AudioCommands.h"
#include "app/EngineCommands.h"
#include "app/FlowCommands.h"
#include "app/HomeCommands.h"
#include "app/LinkCommands.h"
#include "app/PuzzleCommands.h"
#include "app/RenderCommands.h"
#include "app/ServicesCommands.h"

void RegisterAllCommands(Driver& driver, engine::platform::Backend* backend) {
    RegisterEngineCommands(driver);
    RegisterFlowCommands(driver);
    RegisterHomeCommands(driver);
    RegisterAudioCommands(driver);
    RegisterPuzzleCommands(driver);
    RegisterLinkCommands(driver);
    RegisterServicesCommands(driver);
    // Without a backend these names stay unregistered and are answered as unknown commands.
    if (backend) RegisterRenderCommands(driver, *backend);
}
