#!/usr/bin/env bash
# Builds the game (without its tests) and starts it in a window. Extra arguments go to the game
# (see --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
echo "== Checking the packages the game needs"
"$root/tools/setup.sh" play
echo "== Building the game in $root/build"
"$root/tools/build.sh" "$root/build" -DTORSIGRID_TESTS=OFF -DTORSIGRID_SERVER=OFF
echo "== Starting the game"
exec "$root/build/torsigrid" "$@"
