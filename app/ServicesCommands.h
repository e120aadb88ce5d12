#pragma once

#include "app/Driver.h"

// services: the sign-in and cloud-copy flags, the stand-in's cloud copy, pending completions and
// boards.
void RegisterServicesCommands(Driver& driver);

// The stand-in's settings that set takes: gamesLatency, refuseSignIn, failOpen, failRead,
// failCommit, failScores and cloudCopy {"text", "modified"}. True when the request held one.
bool SetGamesSettings(Driver& driver, const Driver::Json& request);
// The settings in force, for set's answer; empty with --games off.
Driver::Json GamesSettings(Driver& driver);
