#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing. Safe to run again.
#   tools/setup.sh          what building and running the game needs
#   tools/setup.sh test     that, plus the test and benchmark tools and a virtual display
#   tools/setup.sh package  that, plus what building and checking the .deb needs
#   tools/setup.sh fuzz     that, plus clang and its libFuzzer runtime, for tools/fuzz.sh
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
          nlohmann-json3-dev libpcre2-dev libsqlite3-dev libfontconfig-dev libicu-dev
          fonts-dejavu-core fonts-noto-cjk libcurl4-openssl-dev)
case "${1:-play}" in
  play) ;;
  test) packages+=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth xdotool
                   desktop-file-utils appstream libcpp-httplib-dev libpq-dev libssl-dev fonts-dejavu-extra
                   libgl1-mesa-dri libglx-mesa0 python3-pil) ;;
  package) packages+=(dpkg-dev file lintian desktop-file-utils appstream) ;;
  fuzz) packages+=(clang libclang-rt-14-dev) ;;
  *) echo "usage: tools/setup.sh [play|test|package|fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Another apt may hold the lock for a while (an update running in the background): wait for it,
# and try again after a failed download.
for attempt in 1 2 3 4 5 6; do
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends \
    "${missing[@]}" && exit 0
  echo "apt-get failed (attempt $attempt); retrying in 20 s" >&2
  sleep 20
done
exit 1
