#!/usr/bin/env bash
# startup.sh: builds the programs optimised and prints the start-up time of each against /bin/true.
#   bench/startup.sh [BUILD_DIR] [RUNS]      (default: build-bench, 100 runs each)
#   PROGRAMS=DIR bench/startup.sh            times the programs in DIR instead (an older build, say)
#   PENRILL_JOBS=N                           parallel build jobs (default: every core)
# Takes under a minute; never part of ctest or CI. Exit status: 0 when every target is met, 1 when
# one is missed, anything else when the figures are not to be trusted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
runs=${2:-100}

case $runs in
  '' | *[!0-9]* | 0) echo "startup.sh: RUNS must be a positive number, not '$runs'" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPENRILL_BENCH=ON >/dev/null
targets=(penrill-startup)
[ -n "${PROGRAMS:-}" ] || targets+=(penrill penrill-check penrill-expr)
grep -q '^MHD_FOUND:INTERNAL=1$' "$build/CMakeCache.txt" && [ -z "${PROGRAMS:-}" ] && targets+=(penrill-live)
cmake --build "$build" -j "${PENRILL_JOBS:-$(nproc)}" --target "${targets[@]}" >/dev/null
programs=$(realpath "${PROGRAMS:-$build}")

echo "penrill start-up, $(date -u +%Y-%m-%d), $(nproc) CPUs, load $(cut -d' ' -f1 /proc/loadavg)"
echo "$programs/penrill needs $(ldd "$programs/penrill" | grep -c '=>') shared libraries"
exec "$build/bench/penrill-startup" "$programs" "$runs"
