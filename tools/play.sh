#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh"
"$root/tools/build.sh" "$root/build"
exec "$root/build/torsigrid" "$@"
