#pragma once

#include "app/Options.h"

// Where the program's debug log goes: a file in the data folder, so a player's terminal stays
// quiet, and standard error as well with --verbose (or when the file cannot be written).
void DirectLog(const Options& options);
