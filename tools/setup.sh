#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing. Safe to run again.
#   tools/setup.sh [--fuzz]
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
          nlohmann-json3-dev libpcre2-dev libsqlite3-dev libfontconfig-dev libicu-dev
          fonts-dejavu-core fonts-dejavu-extra fonts-noto-cjk libgtest-dev libgmock-dev googletest libbenchmark-dev
          xvfb xauth xdotool desktop-file-utils)
# --fuzz: also clang and its libFuzzer runtime, for tools/fuzz.sh.
[ "${1:-}" = "--fuzz" ] && packages+=(clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # A teammate's apt may hold the lock for a while: wait for it rather than fail.
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq || true
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}"
fi
