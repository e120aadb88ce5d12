#!/usr/bin/env bash
# Installs the build into an empty prefix and plays a short scripted game with the installed
# program, started from an unrelated folder, so it can only find its data through the prefix.
# Usage: install_smoke.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

for f in bin/torsigrid share/torsigrid/AppInfo.json share/torsigrid/Sounds/button.wav \
         share/applications/torsigrid.desktop share/icons/hicolor/scalable/apps/torsigrid.svg \
         share/icons/hicolor/48x48/apps/torsigrid.png share/icons/hicolor/256x256/apps/torsigrid.png \
         share/metainfo/com.torsigrid.game.metainfo.xml share/man/man6/torsigrid.6.gz; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/torsigrid.desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.torsigrid.game.metainfo.xml" >/dev/null
fi
# The manual page is the program's own --help.
zcat "$prefix/share/man/man6/torsigrid.6.gz" | grep -q 'XDG_CACHE_HOME' || { echo "manual page lacks the folders"; exit 1; }

mkdir "$work/elsewhere"
cd "$work/elsewhere"
answers="$(printf '%s\n' \
  '{"cmd":"run","seconds":2}' \
  '{"cmd":"click","path":"Canvas/HowToPlayPopup/Close"}' \
  '{"cmd":"run","seconds":1}' \
  '{"cmd":"click","path":"Canvas/HomePanel/StartButtons/NewGame"}' \
  '{"cmd":"run","seconds":1}' \
  '{"cmd":"click","path":"Canvas/GamePanel/TapToStart"}' \
  '{"cmd":"run","seconds":0.2}' \
  '{"cmd":"click","path":"Canvas/GamePanel/GameField/MemorizePanel/Ready"}' \
  '{"cmd":"run","seconds":1.5}' \
  '{"cmd":"puzzle"}' \
  '{"cmd":"log"}' \
  | env -u TORSIGRID_ASSETS "$prefix/bin/torsigrid" --driver --seed 7 --offline --data-dir "$work/data" 2>"$work/stderr")"
if grep -q '"ok":false' <<<"$answers"; then echo "a command failed:"; echo "$answers"; exit 1; fi
if ! grep -q '"gridSize":3' <<<"$answers"; then echo "no game was played:"; echo "$answers"; exit 1; fi
if grep -Eq 'not found|not readable' <<<"$answers"; then echo "data missing:"; tail -1 <<<"$answers"; exit 1; fi
# The debug log goes to the data folder's log file, not to the player's terminal.
if [ -s "$work/stderr" ]; then echo "written to standard error:"; cat "$work/stderr"; exit 1; fi
if ! grep -q "HowToPlayPopup closed" "$work/data/torsigrid.log"; then echo "no log file in the data folder"; exit 1; fi
echo "installed game played from $prefix"
