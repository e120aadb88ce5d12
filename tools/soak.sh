#!/usr/bin/env bash
# A bot plays GAMES games (default 10,000) through the real driver and checks after each that
# nothing is stuck, the record parses and memory stays flat: tools/soak.sh [GAMES].
# CI runs the same test with 200 games.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/build.sh" "$root/build" -DTORSIGRID_TESTS=ON >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TORSIGRID_SOAK_GAMES="${1:-10000}"
cd "$root/build" && ./torsigrid_tests --gtest_filter='SoakTest.*'
