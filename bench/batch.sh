#!/usr/bin/env bash
# batch.sh: renders a batch of small scripts one after another and then with the usual tools for
# running many commands at once (xargs -P, make -j, GNU parallel), and prints the wall time of each.
#   bench/batch.sh [BUILD_DIR] [SCRIPTS] [JOBS]     (default: build-bench, 1000 scripts, every core)
# The scripts are examples/*.pen, copied in turn (38 to 116 lines each). GNU parallel is skipped when
# it is not installed; the last row is the same loop over empty 400x300 canvases, the fixed cost of
# a run. Takes under a minute; never part of ctest or CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
count=${2:-1000}
jobs=${3:-$(nproc)}

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 4 --target penrill >/dev/null
penrill=$build/penrill
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

examples=("$root"/examples/*.pen)
for ((i = 0; i < count; i++)); do
  e=${examples[i % ${#examples[@]}]}
  cp "$e" "$work/$(printf '%04d' "$i")-$(basename "$e")"
done
cat >"$work/Makefile" <<MAKE
pictures := \$(patsubst %.pen,%.png,\$(wildcard *.pen))
all: \$(pictures)
%.png: %.pen
	@$penrill \$< \$@ >/dev/null
MAKE

# Runs one way of rendering the whole batch from a clean folder and prints its wall time.
measure() {  # measure NAME COMMAND...
  local name=$1
  shift
  rm -f "$work"/*.png
  local start end
  start=$(date +%s.%N)
  (cd "$work" && "$@") >/dev/null
  end=$(date +%s.%N)
  local made
  made=$(find "$work" -name '*.png' | wc -l)
  [ "$made" -eq "$count" ] || { echo "$name made $made pictures of $count" >&2; exit 1; }
  awk -v n="$name" -v a="$start" -v b="$end" -v c="$count" \
    'BEGIN { printf "| %s | %.2f | %.1f |\n", n, b - a, c / (b - a) }'
}

serial() { for f in *.pen; do "$penrill" "$f"; done; }

echo "$count scripts, $jobs jobs, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '| how | seconds | pictures/s |\n|---|---:|---:|\n'
measure "one after another" serial
measure "xargs -P $jobs" sh -c "printf '%s\\0' *.pen | xargs -0 -n 1 -P $jobs $penrill"
measure "make -j $jobs" make -s -j "$jobs"
if command -v parallel >/dev/null 2>&1; then
  measure "parallel -j $jobs" sh -c "parallel -j $jobs $penrill ::: *.pen"
fi
# What a run costs without drawing (start, libgd, canvas, PNG): the same batch of empty canvases.
for f in "$work"/*.pen; do echo 'image(400,300)' >"$f"; done
measure "empty canvases, one after another" serial
