#!/usr/bin/env bash
# Starts a game in a real window under Xvfb with the keyboard alone: an arrow puts the focus on
# the how-to-play popup's close control and Return closes it, then Right and three Downs put it on
# New game (past the rows of the top controls, the star and the logo) and Return presses it, and the game's record must be saved; F11 asks for the full screen
# (whether the screen is then filled is the window manager's part, and Xvfb runs without one).
# Usage: window_keyboard.sh path/to/torsigrid
set -euo pipefail
game="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# The suite runs with the dummy video driver; this test needs the X11 one.
export SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=dummy

log=$(xvfb-run -a -s '-screen 0 800x1100x24' bash -c '
  "$0" --offline --data-dir "$1" --window 540x960 2>&1 >/dev/null &
  pid=$!
  window=$(timeout 20 xdotool search --sync --name Torsigrid | head -n 1)
  sleep 3.5
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  for keys in "Right" "Right Down Down Down"; do
    for key in $keys; do
      xdotool key --window "$window" "$key"
      sleep 0.3
    done
    xdotool key --window "$window" Return
    sleep 1.5
  done
  xdotool key --window "$window" F11
  sleep 1
  kill "$pid"
  wait "$pid" || true
' "$game" "$data")

answer=$(printf '{"cmd":"prefs"}\n' | "$game" --driver --data-dir "$data" 2>/dev/null)
case "$answer" in
  *'\"GamePlaySave\":{'*) echo "a game was started with the keys and saved" ;;
  *) echo "no game was started: $answer" >&2; exit 1 ;;
esac
case "$log" in
  *"Full screen"*) echo "F11 asked for the full screen" ;;
  *) echo "F11 did nothing: $log" >&2; exit 1 ;;
esac
