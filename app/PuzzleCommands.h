#pragma once

class Driver;

// puzzle: the grid, its cells and the turn cycle's flags.
void RegisterPuzzleCommands(Driver& driver);
