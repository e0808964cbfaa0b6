#!/usr/bin/env bash
# all.sh: every benchmark in one run, one after another on the same optimised build: the start-up of
# each program, the instruction counts with the clock ratios on one processor beside them, the timed
# workloads' table, the batch of small pictures and penrill-check's language server.
#   bench/all.sh [BUILD_DIR]     (default: build-bench)
# Takes about twenty-five minutes, most of it callgrind's; never part of ctest or CI. Each part's full
# output goes to BUILD_DIR/all/PART.txt; at the end come the lines that say whether each target was
# met. Exit status: 0 when every part ran and met its targets, 1 otherwise.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-bench}")
out=$build/all
mkdir -p "$out"

status=0
part() {  # part NAME COMMAND...: runs one benchmark, its output shown and kept
  local name=$1
  shift
  echo "== $name: $*"
  "$@" 2>&1 | tee "$out/$name.txt"
  local rc=${PIPESTATUS[0]}
  [ "$rc" -eq 0 ] || { echo "== $name ended with status $rc"; status=1; }
  echo
}

part startup "$root/bench/startup.sh" "$build"
part callgrind "$root/bench/callgrind.sh" "$build"
part pinned "$root/bench/pinned.sh" "$build"
part workloads env MICRO=0 "$root/bench/bench.sh" "$build"
part batch "$root/bench/batch.sh" "$build"
part lsp python3 "$root/bench/lsp.py" "$build/penrill-check"
part lsp-bounds python3 "$root/bench/lsp.py" --bounds "$build/penrill-check"

echo "== targets"
grep -h -i -E '\b(met|missed)\b' "$out"/*.txt
grep -q -h -i -E '\bmissed\b' "$out"/*.txt && status=1
exit $status
