#!/usr/bin/env bash
# bench.sh: builds penrill and the benchmark tools optimised, writes the workloads, and prints the table.
#   bench/bench.sh [BUILD_DIR] [RUNS]     (default: build-bench, 5 runs after a warm-up)
#   MICRO=0 bench/bench.sh                skips the micro-benchmarks
# Takes two to three minutes; never part of ctest or CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-5}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPENRILL_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target penrill penrill-check penrill-workload penrill-baseline penrill-measure >/dev/null
mkdir -p "$build/workloads"
"$build/bench/penrill-workload" "$build/workloads" >/dev/null
status=0
"$build/bench/penrill-measure" "$build/penrill" "$build/bench/penrill-baseline" "$build/workloads" "$runs" \
  "$build/penrill-check" || status=$?

if [ "${MICRO:-1}" = 1 ] && cmake --build "$build" --target penrill-micro >/dev/null 2>&1; then
  echo
  "$build/bench/penrill-micro" --benchmark_min_time=0.2
fi
exit $status
