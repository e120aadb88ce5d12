#pragma once

class Driver;

// home: the home screen's introduction and its mascot.
void RegisterHomeCommands(Driver& driver);
