#!/usr/bin/env bash
# Builds the Debian package from a stripped Release build and checks it with lintian:
# tools/package.sh [BUILD_DIR]  (default build-package); the .deb is left in BUILD_DIR.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build-package}"
"$root/tools/setup.sh" package
"$root/tools/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DTORSIGRID_TESTS=OFF -DTORSIGRID_SERVER=OFF \
  -DCMAKE_INSTALL_BINDIR=games
(cd "$dir" && cpack -G DEB)
deb="$(ls -t "$dir"/torsigrid_*.deb | head -n 1)"
echo "== $deb"
dpkg-deb --info "$deb" | grep -E 'Package|Version|Depends|Installed-Size'
echo "== lintian"
lintian --info "$deb"
