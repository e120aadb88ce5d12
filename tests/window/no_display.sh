#!/usr/bin/env bash
# Started without a display, the game must say so and end with status 1 instead of running on
# SDL's invisible off-screen driver.
# Usage: no_display.sh path/to/torsigrid
set -uo pipefail
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
errors=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$game" --offline --data-dir "$data" 2>&1 >/dev/null)
status=$?
if [ "$status" -ne 1 ]; then
  echo "expected status 1, got $status" >&2
  exit 1
fi
case "$errors" in
  *"no display found: set DISPLAY, or run with --driver"*) echo "no display: said so and ended with 1" ;;
  *) echo "no message on standard error: $errors" >&2; exit 1 ;;
esac
