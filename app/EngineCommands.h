#pragma once

class Driver;

// step, run, tree, get, click, pointer, key, log, prefs, set, quit.
void RegisterEngineCommands(Driver& driver);
