# Sourced by the window tests, which follow the game through what it logs and stores instead of
# sleeping for guessed times, so that a slow machine only makes them slower.

# logged LOG TEXT: a line of the game's log holds TEXT.
logged() { grep -qF -- "$2" "$1"; }

# stored DATA_DIR TEXT: the store's file or its journal holds TEXT, written through.
stored() { cat "$1"/prefs.sqlite3* 2>/dev/null | grep -aqF -- "$2"; }

# game_window PID: the id of the game's window, once it is on the display. xdotool's own
# --sync wait dies on an X error when any window goes away while it walks the tree (SDL opens and
# closes one while it starts), so each look is a fresh, short search. Fails after a minute, or at
# once when the game has ended.
game_window() {
  local pid="$1" deadline=$((SECONDS + 60)) window
  while ((SECONDS < deadline)); do
    window=$(timeout 5 xdotool search --name '^Torsigrid$' 2>/dev/null | head -n 1) || true
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the game ended before its window showed" >&2
      return 1
    fi
    sleep 0.2
  done
  echo "no window after a minute" >&2
  return 1
}

# end_game PID LOG, as the EXIT trap: stops the game, and when the test failed shows its log.
end_game() {
  local status=$?
  kill "$1" 2>/dev/null || true
  if ((status != 0)); then
    echo "the game's log:" >&2
    cat "$2" >&2
  fi
}

# wait_until CHECK...: until CHECK succeeds; fails after a minute.
wait_until() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    if ((SECONDS >= deadline)); then
      echo "still not so after a minute: $*" >&2
      return 1
    fi
    sleep 0.1
  done
}

# repeat_until ACTION CHECK...: runs the ACTION string, then again every three seconds while
# CHECK fails (the game took the input before it was ready for it); fails after a minute.
repeat_until() {
  local action="$1" deadline=$((SECONDS + 60))
  shift
  while ((SECONDS < deadline)); do
    eval "$action"
    local attempt_end=$((SECONDS + 3))
    while ((SECONDS < attempt_end)); do
      "$@" && return 0
      sleep 0.1
    done
  done
  echo "still not so after a minute of \"$action\": $*" >&2
  return 1
}
