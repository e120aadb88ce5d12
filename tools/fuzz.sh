#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]      (default 60 s, every target)
# The seeds in fuzz/corpus/TARGET stay as they are; what a run finds grows build-fuzz/corpus/TARGET,
# which later runs start from. A crash leaves its input in build-fuzz/artifacts and fails the run.
# FUZZ_JOBS=N runs N targets at once (default 1); FUZZ_BUILD_DIR picks another build folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
dir="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTORSIGRID_TESTS=OFF -DTORSIGRID_FUZZ=ON >/dev/null
cmake --build "$dir" --target fuzzers -j "${FUZZ_BUILD_JOBS:-4}" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for exe in "$dir"/fuzz/*Fuzzer; do targets+=("$(basename "$exe")"); done
fi
mkdir -p "$dir/artifacts" "$dir/logs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=0:allocator_may_return_null=1" UBSAN_OPTIONS="print_stacktrace=1"

run_one() {
  local target="$1" corpus="$dir/corpus/$1" log="$dir/logs/$1.log"
  mkdir -p "$corpus"
  if "$dir/fuzz/$target" "$corpus" "$root/fuzz/corpus/$target" -max_total_time="$seconds" \
       -timeout=10 -rss_limit_mb=2048 -detect_leaks=0 -max_len=8192 -print_final_stats=1 \
       -artifact_prefix="$dir/artifacts/$target-" >"$log" 2>&1; then
    local runs cov
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || echo "?")
    echo "$target: ok, $runs executions, coverage $cov edges, corpus $(ls "$corpus" | wc -l) inputs"
  else
    echo "$target: FAILED (see $log and $dir/artifacts)"
    grep -m5 -E 'ERROR|SUMMARY|deadly|Test unit written' "$log" || true
    return 1
  fi
}

export -f run_one
export dir root seconds
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-1}" -I{} bash -c 'run_one "$@"' _ {}
