#pragma once

class Driver;

// state, goto, back.
void RegisterFlowCommands(Driver& driver);
