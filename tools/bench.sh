#!/usr/bin/env bash
# Builds a Release tree with the benchmarks and prints the game's start-up, frame and memory
# figures beside a bare SDL2 program's: tools/bench.sh [--runs N] [--games N] [--write bench/RESULTS.md]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" test
dir="$root/build-bench"
"$root/tools/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DTORSIGRID_BENCH=ON -DTORSIGRID_TESTS=OFF
exec python3 "$root/tools/bench.py" --build "$dir" "$@"
