#!/usr/bin/env bash
# Kills the real game at random moments of a save loop, KILLS times (default 1000), and checks
# every reopened store: tools/crash.sh [KILLS]. CI runs the same test with 300 kills.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/build.sh" "$root/build" -DTORSIGRID_TESTS=ON >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TORSIGRID_CRASH_KILLS="${1:-1000}"
cd "$root/build" && ./torsigrid_tests --gtest_filter='CrashHarnessTest.*'
