#pragma once

struct Options;

// The game in a window on the real clock, until the window is closed; returns the exit code.
int RunWindowed(const Options& options);
