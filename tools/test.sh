#!/usr/bin/env bash
# Builds the game and runs the test suite: tools/test.sh [--sanitize] [more cmake options...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/setup.sh" test
dir="$root/build"
opts=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-sanitize"
  opts=(-DCMAKE_BUILD_TYPE=Debug -DTORSIGRID_SANITIZE=ON)
  export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" UBSAN_OPTIONS="print_stacktrace=1"
  shift
fi
opts+=(-DTORSIGRID_TESTS=ON "$@")
"$root/tools/build.sh" "$dir" "${opts[@]}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd "$dir" && ctest --output-on-failure -j "$(nproc)"
