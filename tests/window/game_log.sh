# Sourced by the window tests, which follow the game through what it logs and stores instead of
# sleeping for guessed times, so that a slow machine only makes them slower.

# logged LOG TEXT: a line of the game's log holds TEXT.
logged() { grep -qF -- "$2" "$1"; }

# stored DATA_DIR TEXT: the store's file or its journal holds TEXT, written through.
stored() { cat "$1"/prefs.sqlite3* 2>/dev/null | grep -aqF -- "$2"; }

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
