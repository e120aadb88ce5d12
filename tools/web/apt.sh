# Sourced: installs Debian packages that are missing, waiting while a teammate's apt holds the lock.
apt_install() {
  local missing=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  local try
  for try in $(seq 1 60); do
    if DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
      return 0
    fi
    # A failure right after an index refresh is a real one; before it, the index may be stale.
    [ "$try" -eq 1 ] && { $sudo apt-get update -qq || true; continue; }
    echo "apt is busy or failed; retrying in 10 s" >&2
    sleep 10
  done
  return 1
}

# Debian's source packages need a deb-src line for the same archive and suites as the deb one.
apt_enable_sources() {
  local list=/etc/apt/sources.list.d/torsigrid-src.sources sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && return 0
  grep -qs '^deb-src' /etc/apt/sources.list && return 0
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $sudo tee "$list" >/dev/null
  else
    list=/etc/apt/sources.list.d/torsigrid-src.list
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | $sudo tee "$list" >/dev/null
  fi
  local try
  for try in $(seq 1 60); do
    $sudo apt-get update -qq && return 0
    echo "apt is busy; retrying in 10 s" >&2
    sleep 10
  done
  return 1
}
