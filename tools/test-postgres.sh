#!/usr/bin/env bash
# Runs the services server's tests against a real PostgreSQL: a throw-away cluster in a temporary
# folder on a free port of 127.0.0.1, stopped and removed at the end. With arguments, runs that
# command instead, with TORSIGRID_TEST_POSTGRES set to the cluster's connection string.
# Usage: tools/test-postgres.sh [BUILD_DIR] | tools/test-postgres.sh -- COMMAND...
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
command=()
if [ "${1:-}" = "--" ]; then shift; command=("$@"); elif [ $# -gt 0 ]; then build="$1"; fi

if ! dpkg-query -W -f='${Status}' postgresql-15 2>/dev/null | grep -q 'install ok installed'; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  # A teammate's apt may hold the lock: wait for it.
  for attempt in 1 2 3 4 5 6 7 8 9 10; do
    if DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends postgresql-15; then break; fi
    [ "$attempt" = 10 ] && exit 1
    sleep 15
  done
fi
bin=/usr/lib/postgresql/15/bin
as_postgres=()
[ "$(id -u)" -eq 0 ] && as_postgres=(runuser -u postgres --)

dir="$(mktemp -d /tmp/torsigrid-pg.XXXXXX)"
chmod 755 "$dir"
[ "$(id -u)" -eq 0 ] && chown postgres "$dir"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
stop() {
  "${as_postgres[@]}" "$bin/pg_ctl" -D "$dir/data" stop -m fast >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT
"${as_postgres[@]}" "$bin/initdb" -D "$dir/data" -A trust -U postgres >/dev/null
"${as_postgres[@]}" "$bin/pg_ctl" -D "$dir/data" -w -l "$dir/log" \
  -o "-k $dir -p $port -c listen_addresses=127.0.0.1 -c max_connections=300" start >/dev/null
export TORSIGRID_TEST_POSTGRES="postgresql://postgres@127.0.0.1:$port/postgres"
if [ ${#command[@]} -gt 0 ]; then
  "${command[@]}"
else
  "$build/torsigrid_services_tests" --gtest_brief=1
fi
