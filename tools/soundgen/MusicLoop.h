#pragma once

#include "Clip.h"

namespace soundgen {

// The background music: 32 bars at 96 beats a minute (80 s) in two sections, circular so it
// loops without a seam.
Clip MusicLoop();

}  // namespace soundgen
