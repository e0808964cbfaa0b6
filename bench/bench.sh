#!/usr/bin/env bash
# bench.sh: builds penrill and the benchmark tools optimised, writes the workloads, and prints the table.
#   bench/bench.sh [--update-docs] [BUILD_DIR] [RUNS]   (default: build-bench, 5 runs after a warm-up)
#   --update-docs          also rewrites the speed table in bench/README.md, between its two marker lines
#   MICRO=0 bench/bench.sh skips the micro-benchmarks
#   PENRILL_JOBS=N         parallel build jobs (default: every core)
# Takes about five minutes; never part of ctest or CI. Exit status: 0 when every target is met, 1 when
# one is missed (the table is still written), anything else when the figures are not to be trusted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
update_docs=0
if [ "${1:-}" = --update-docs ]; then
  update_docs=1
  shift
fi
build=${1:-$root/build-bench}
runs=${2:-5}
readme=$root/bench/README.md
begin='<!-- speed-table:begin -->'
end='<!-- speed-table:end -->'

case $runs in
  '' | *[!0-9]* | 0) echo "bench.sh: RUNS must be a positive number, not '$runs'" >&2; exit 2 ;;
esac
if [ "$update_docs" = 1 ]; then
  # Before the long run: the table goes between exactly one pair of markers, in this order.
  awk -v b="$begin" -v e="$end" '
    $0 == b { nb++; if (ne) bad = 1 } $0 == e { ne++; if (!nb) bad = 1 }
    END { exit !(nb == 1 && ne == 1 && !bad) }' "$readme" ||
    { echo "bench.sh: $readme needs one '$begin' line and, after it, one '$end' line" >&2; exit 2; }
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPENRILL_BENCH=ON >/dev/null
cmake --build "$build" -j "${PENRILL_JOBS:-$(nproc)}" \
  --target penrill penrill-check penrill-workload penrill-baseline penrill-measure >/dev/null
mkdir -p "$build/workloads"
"$build/bench/penrill-workload" "$build/workloads" >/dev/null

load_start=$(cut -d' ' -f1 /proc/loadavg)
summary=$build/speed-table.md
rm -f "$summary"
status=0
"$build/bench/penrill-measure" --summary "$summary" "$build/penrill" "$build/bench/penrill-baseline" \
  "$build/workloads" "$runs" "$build/penrill-check" || status=$?
load_end=$(cut -d' ' -f1 /proc/loadavg)

if [ "$update_docs" = 1 ]; then
  # Status 0 or 1 is a measurement to keep; anything else (a program failed, the PNGs differ) is not.
  if [ "$status" -gt 1 ] || [ ! -s "$summary" ]; then
    echo "bench.sh: $readme left as it was (penrill-measure exited with status $status)" >&2
    exit "$status"
  fi
  # shellcheck source=/dev/null
  os=$(. /etc/os-release 2>/dev/null && echo "${PRETTY_NAME:-}") || os=
  gd=$(pkg-config --modversion gdlib 2>/dev/null) || gd=unknown
  cores=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
  block=$build/speed-table.block
  plural=s
  [ "$runs" = 1 ] && plural=
  {
    echo "$begin"
    echo "Made by \`bench/bench.sh --update-docs\` on $(date -u +%Y-%m-%d): ${os:+$os, }nproc $(nproc)" \
      "(CPUs $cores of $(nproc --all)), load average $load_start at the start and $load_end at the end," \
      "libgd $gd, $runs run$plural after a warm-up ($((runs * 20)) for workloads under half a second)." \
      "Seconds are medians of wall time; the wall ratio, the targets' measure, is the median of the" \
      "ratios of pairs of runs made back to back, beside the ratio of the two medians; the CPU ratio" \
      "is that of the median user + system times; µs/stmt leaves out each pair's run of the empty" \
      "script (start, canvas, PNG)." | fold -s -w 100 | sed 's/ *$//'
    echo
    cat "$summary"
    echo "$end"
  } >"$block"
  awk -v b="$begin" -v e="$end" -v block="$block" '
    $0 == b { while ((getline line < block) > 0) print line; skip = 1; next }
    $0 == e { skip = 0; next }
    !skip' "$readme" >"$readme.tmp"
  mv "$readme.tmp" "$readme"
  echo "bench.sh: wrote the speed table into $readme (the README's three rows are copied by hand)" >&2
fi

if [ "${MICRO:-1}" = 1 ] && cmake --build "$build" --target penrill-micro >/dev/null 2>&1; then
  echo
  "$build/bench/penrill-micro" --benchmark_min_time=0.2
fi
exit $status
