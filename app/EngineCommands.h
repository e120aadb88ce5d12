#pragma once

class Driver;

// step, run, tree, get, click, pointer, key, focus, log, prefs, set, quit.
void RegisterEngineCommands(Driver& driver);
