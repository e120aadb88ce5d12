#!/usr/bin/env bash
# The services server under load: torsigrid-services on a free port of 127.0.0.1, on a fresh SQLite
# file or a throw-away PostgreSQL (tools/test-postgres.sh), and bench's simulated players against
# it; the server is stopped at the end. All 200 players come from 127.0.0.1, so the per-address
# limit is lifted for the run; the per-player limit stays as shipped.
# Usage: tools/services-load.sh sqlite|postgresql [SECONDS] [PLAYERS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
store="${1:?sqlite or postgresql}"
seconds="${2:-60}"
players="${3:-200}"
if [ "$store" = postgresql ] && [ -z "${TORSIGRID_TEST_POSTGRES:-}" ]; then
  exec "$root/tools/test-postgres.sh" -- "$0" "$@"
fi
work="$(mktemp -d /tmp/torsigrid-load.XXXXXX)"
database="$work/players.sqlite3"
[ "$store" = postgresql ] && database="$TORSIGRID_TEST_POSTGRES"
"$build/torsigrid-services" --listen 127.0.0.1:0 --database "$database" --threads $((players + 16)) \
  --connections 32 --address-rate 1000000 >"$work/banner" 2>"$work/refusals" &
server=$!
stop() { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"; }
trap stop EXIT
for _ in $(seq 100); do grep -q listening "$work/banner" && break; sleep 0.1; done
port="$(sed -n 's/.*listening on 127.0.0.1:\([0-9]*\).*/\1/p' "$work/banner")"
echo "$store: $(cat "$work/banner")"
"$build/torsigrid_services_load" --port "$port" --players "$players" --seconds "$seconds"
echo "refusals logged by the server: $(wc -l <"$work/refusals")"
