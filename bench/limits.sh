#!/usr/bin/env bash
# limits.sh: times the libgd costs the manual and the language guide quote, one script per case.
#   bench/limits.sh [BUILD_DIR] [CASE...]     (default: build-bench, every case)
# Times are whole runs (start, script, drawing, PNG) of an optimised build. Cases, with the shape:
#   poly30k     filledpoly of 30,000 uniform random corners on a 1000x1000 canvas, pen 1
#   poly100k    filledpoly of 100,000 uniform random corners on a 1000x1000 canvas, pen 1
#   outline100k polygon (outline only) of the same 100,000 corners
#   empty3000   image(3000,3000) alone: the canvas and its PNG, which every tri case includes
#   tri-pen2    filledpoly of a triangle spanning a 3000x3000 canvas, pensize(2)
#   tri-pen10m  the same triangle with pensize(10000000)
#   line-pen10m a sloped line across a 3000x3000 canvas, pensize(10000000), through penrill's guard
#   gdline-pen10m  the same libgd calls straight, without the guard (penrill-baseline)
# poly100k takes about 3 minutes, tri-pen10m about 3.5 and gdline-pen10m about 2: all about 8.
# Never part of ctest or CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
[ $# -gt 0 ] && shift
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(poly30k poly100k outline100k empty3000 tri-pen2 tri-pen10m line-pen10m gdline-pen10m)

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPENRILL_BENCH=ON >/dev/null
cmake --build "$build" -j 4 --target penrill penrill-baseline >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# N corners, uniform on 0..999 in x and y, from a fixed-seed Park-Miller generator (exact in any awk).
corners() {
  awk -v n="$1" 'BEGIN { s = 20261220
    for (i = 0; i < n; i++) {
      s = (s * 48271) % 2147483647; x = s % 1000
      s = (s * 48271) % 2147483647; y = s % 1000
      printf "polypt(%d,%d)\n", x, y } }'
}

script() {  # the script of one case on standard output
  case $1 in
    poly30k) echo 'image(1000,1000)'; corners 30000; echo filledpoly ;;
    poly100k) echo 'image(1000,1000)'; corners 100000; echo filledpoly ;;
    outline100k) echo 'image(1000,1000)'; corners 100000; echo polygon ;;
    empty3000) echo 'image(3000,3000)' ;;
    tri-pen2 | tri-pen10m)
      echo 'image(3000,3000)'
      if [ "$1" = tri-pen2 ]; then echo 'pensize(2)'; else echo 'pensize(10000000)'; fi
      printf 'polypt(0,0)\npolypt(2999,0)\npolypt(1500,2999)\nfilledpoly\n' ;;
    line-pen10m) printf 'image(3000,3000)\npensize(10000000)\nline(10,10,2990,1800)\n' ;;
    *) echo "unknown case: $1" >&2; return 2 ;;
  esac
}

int32() {  # one native (little-endian) int of a call list
  local v=$(($1 & 0xFFFFFFFF))
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $((v >> 8 & 255)) $((v >> 16 & 255)) $((v >> 24 & 255)))"
}

calls() {  # the libgd calls of a gd case, in penrill-baseline's form (bench/calls.h)
  case $1 in
    gdline-pen10m) for v in 1 3000 3000 2 10000000 3 10 10 2990 1800 16777215; do int32 "$v"; done ;;
    *) echo "unknown case: $1" >&2; return 2 ;;
  esac
}

printf '| case | seconds |\n|---|---:|\n'
for c in "${cases[@]}"; do
  if [ "${c#gd}" != "$c" ]; then
    calls "$c" >"$work/$c.calls"
    run=("$build/bench/penrill-baseline" "$work/$c.calls" "$work/$c.png")
  else
    script "$c" >"$work/$c.pen"
    run=("$build/penrill" "$work/$c.pen" "$work/$c.png")
  fi
  start=$(date +%s.%N)
  "${run[@]}" >/dev/null
  end=$(date +%s.%N)
  awk -v c="$c" -v a="$start" -v b="$end" 'BEGIN { printf "| %s | %.2f |\n", c, b - a }'
done
# The guard must give libgd's own pixels.
if [ -f "$work/line-pen10m.png" ] && [ -f "$work/gdline-pen10m.png" ]; then
  if cmp -s "$work/line-pen10m.png" "$work/gdline-pen10m.png"; then
    echo "line-pen10m and gdline-pen10m wrote the same PNG"
  else
    echo "line-pen10m and gdline-pen10m wrote different PNGs" >&2
    exit 1
  fi
fi
