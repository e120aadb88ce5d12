#!/usr/bin/env bash
# Configures and builds into a build folder: tools/build.sh [BUILD_DIR] [extra cmake options...]
# Uses every core unless CMAKE_BUILD_PARALLEL_LEVEL says how many.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"
shift || true
cmake -S "$root" -B "$dir" "$@" >/dev/null
cmake --build "$dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
