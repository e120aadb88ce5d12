#include <cstdlib>

namespace {

// Sprites rasterised by the tests, and by the game processes they start, are cached in the build
// folder, never in the user's cache folder.
const bool redirected = [] { return setenv("XDG_CACHE_HOME", TORSIGRID_BINARY_DIR "/test-cache", 1) == 0; }();

} // namespace
