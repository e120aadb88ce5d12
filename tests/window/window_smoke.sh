#!/usr/bin/env bash
# Plays the start of a game in a real window under Xvfb: past the how-to-play popup, the home
# screen's New game button, clicked with the mouse, must start a game whose record is saved.
# Usage: window_smoke.sh path/to/torsigrid
set -euo pipefail
game="$1"
data="$(mktemp -d)"
log="$(mktemp)"
trap 'rm -rf "$data" "$log"' EXIT
# The suite runs with the dummy video driver; this test needs the X11 one.
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy

xvfb-run -a -s '-screen 0 800x1100x24' bash -c '
  set -euo pipefail
  source "$3"
  "$0" --offline --verbose --data-dir "$1" --window 540x960 2>"$2" >/dev/null &
  pid=$!
  trap "end_game $pid \"$2\"" EXIT
  window=$(game_window "$pid")
  # A new player first meets the how-to-play popup, once the home introduction has played; its
  # close control sits at (465, 185) in a 540x960 window: half the reference layout.
  wait_until logged "$2" "HowToPlayPopup opened"
  repeat_until "xdotool mousemove --window $window 465 185 click 1" logged "$2" "HowToPlayPopup closed"
  # New game sits at (270, 697).
  repeat_until "xdotool mousemove --window $window 270 697 click 1" stored "$1" "\"GamePlaySave\":{"
  kill "$pid"
  wait "$pid" || true
' "$game" "$data" "$log" "$(dirname "$0")/game_log.sh"

answer=$(printf '{"cmd":"prefs"}\n' | "$game" --driver --data-dir "$data" 2>/dev/null)
case "$answer" in
  *'\"GamePlaySave\":{'*) echo "a game was started and saved" ;;
  *) echo "no game was started: $answer" >&2; cat "$log" >&2; exit 1 ;;
esac
