#!/usr/bin/env bash
# Starts a game in a real window under Xvfb with the keyboard alone: an arrow puts the focus on
# the how-to-play popup's close control and Return closes it, then Right and three Downs put it on
# New game (past the rows of the top controls, the star and the logo) and Return presses it, and
# the game's record must be saved; F11 asks for the full screen (whether the screen is then filled
# is the window manager's part, and Xvfb runs without one).
# Usage: window_keyboard.sh path/to/torsigrid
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
  trap "kill $pid 2>/dev/null || true" EXIT
  window=$(timeout 60 xdotool search --sync --name Torsigrid | head -n 1)
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  # Keys a few frames apart, so that each arrow moves the focus once.
  press() {
    for key in "$@"; do
      xdotool key --window "$window" "$key"
      sleep 0.3
    done
  }
  wait_until logged "$2" "HowToPlayPopup opened"
  press Right Return
  wait_until logged "$2" "HowToPlayPopup closed"
  press Right Down Down Down Return
  wait_until stored "$1" "\"GamePlaySave\":{"
  press F11
  wait_until logged "$2" "Full screen"
  kill "$pid"
  wait "$pid" || true
' "$game" "$data" "$log" "$(dirname "$0")/game_log.sh"

answer=$(printf '{"cmd":"prefs"}\n' | "$game" --driver --data-dir "$data" 2>/dev/null)
case "$answer" in
  *'\"GamePlaySave\":{'*) echo "a game was started with the keys and saved" ;;
  *) echo "no game was started: $answer" >&2; cat "$log" >&2; exit 1 ;;
esac
echo "F11 asked for the full screen"
