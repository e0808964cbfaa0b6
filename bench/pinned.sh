#!/usr/bin/env bash
# pinned.sh: the clock ratios on one processor beside callgrind.sh's instruction counts: penrill
# and the baseline pinned to the same processor, in pairs run back to back (which of the two goes
# first alternates), the median of the pairs' ratios for each workload. Pinned to one processor,
# penrill draws each call at once, as in a batch of one job per processor.
#   bench/pinned.sh [BUILD_DIR] [PAIRS] [CPU]   (defaults: build-bench, 11, the last CPU this
#                                                 process may run on)
# About a minute; never part of ctest or CI. A busy machine widens the spread of the pairs,
# which the line of each workload shows beside the median.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
pairs=${2:-11}
cpu=${3:-$(taskset -cp $$ | sed 's/.*[,:-] *//')}
command -v taskset >/dev/null || { echo "pinned.sh needs taskset (util-linux)" >&2; exit 2; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPENRILL_BENCH=ON >/dev/null
cmake --build "$build" -j 4 --target penrill penrill-workload penrill-baseline >/dev/null
mkdir -p "$build/workloads" "$build/pinned"
"$build/bench/penrill-workload" "$build/workloads" >/dev/null
out=$build/pinned

seconds() {  # seconds COMMAND...: the wall time of one pinned run
  local start end
  start=$(date +%s%N)
  taskset -c "$cpu" "$@" >/dev/null
  end=$(date +%s%N)
  echo $((end - start))
}

echo "pinned to CPU $cpu, $pairs pairs each, $(date +%F), load $(cut -d' ' -f1 /proc/loadavg)"
printf '| workload | penrill / baseline, median of the pairs | lowest | highest |\n|---|---:|---:|---:|\n'
for w in w1_1m w2_300k; do
  ratios=()
  for i in $(seq "$pairs"); do
    if [ $((i % 2)) = 0 ]; then
      p=$(seconds "$build/penrill" "$build/workloads/$w.pen" "$out/$w.png")
      b=$(seconds "$build/bench/penrill-baseline" "$build/workloads/$w.calls" "$out/$w-baseline.png")
    else
      b=$(seconds "$build/bench/penrill-baseline" "$build/workloads/$w.calls" "$out/$w-baseline.png")
      p=$(seconds "$build/penrill" "$build/workloads/$w.pen" "$out/$w.png")
    fi
    ratios+=("$(awk -v p="$p" -v b="$b" 'BEGIN { printf "%.3f", p / b }')")
  done
  cmp -s "$out/$w.png" "$out/$w-baseline.png" || { echo "$w: the two PNGs differ" >&2; exit 1; }
  printf '%s\n' "${ratios[@]}" | sort -n |
    awk -v w="$w" '{ r[NR] = $1 } END { printf "| %s | %.2f | %.2f | %.2f |\n", w, r[int((NR + 1) / 2)], r[1], r[NR] }'
done
