#!/usr/bin/env bash
# Plays a whole first game in a real window under Xvfb with the keyboard alone: each screen opens
# with the focus on its primary control, so Return closes the how-to-play popup and presses New
# game (after declining the daily wheel's offer with Escape), Space takes the tap-to-start cover away, Return presses Ready, and in the recall phase two
# Downs reach the grid's rows and Return with Rights taps three cells that the fixed seed left
# unlit, which ends the game on the end screen (the record then holds no game). P pauses and
# continues on the way; F11 and Alt+Return ask for the full screen (whether the screen is then
# filled is the window manager's part, and Xvfb runs without one).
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
  "$0" --offline --verbose --seed 7 --data-dir "$1" --window 540x960 2>"$2" >/dev/null &
  pid=$!
  trap "end_game $pid \"$2\"" EXIT
  window=$(game_window "$pid")
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  # Keys a few frames apart, so that each arrow moves the focus once.
  press() {
    for key in "$@"; do
      xdotool key --window "$window" "$key"
      sleep 0.3
    done
  }
  wait_until logged "$2" "HowToPlayPopup opened"
  repeat_until "press Return" logged "$2" "HowToPlayPopup closed"
  # Ten seconds into the run the daily wheel offers itself; Escape declines it, so that it does
  # not come over the game.
  wait_until logged "$2" "Daily wheel offered"
  sleep 1
  press Escape
  sleep 1
  repeat_until "press Return" stored "$1" "\"GamePlaySave\":{"
  # The cover grows in, then Space; Ready, and the spin.
  sleep 1
  press space
  sleep 0.5
  press p
  sleep 1
  press p
  sleep 1
  press Return
  sleep 1.5
  press Down Down Return Right Return Right Return
  wait_until stored "$1" "\"GamePlaySave\":null"
  press F11
  wait_until logged "$2" "Full screen"
  press alt+Return
  wait_until logged "$2" "Windowed"
  kill "$pid"
  wait "$pid" || true
' "$game" "$data" "$log" "$(dirname "$0")/game_log.sh"

answer=$(printf '{"cmd":"prefs"}\n' | "$game" --driver --data-dir "$data" 2>/dev/null)
case "$answer" in
  *'\"GamePlaySave\":null'*) echo "a whole game was played with the keys and ended on the end screen" ;;
  *) echo "the game did not end: $answer" >&2; cat "$log" >&2; exit 1 ;;
esac
echo "F11 and Alt+Return toggled the full screen"
