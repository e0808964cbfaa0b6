#!/usr/bin/env bash
# long-line.sh: penrill-check's default form on findings that all quote one long line.
#   bench/long-line.sh [PENRILL_CHECK]     (default: build/penrill-check)
# Line 1 is `image(0,9)#` and a comment of COMMENT bytes, then LINES lines of `line(1,1,5,5)`: each
# of those is an error whose note quotes line 1. Prints the script's size, the bytes written and
# the time, for the default form and for --one-line; the output is counted, never stored.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
check=$(realpath "${1:-$root/build/penrill-check}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for shape in "500000 2000" "20000000 200"; do
  read -r comment lines <<<"$shape"
  { printf 'image(0,9)#'; head -c "$comment" /dev/zero | tr '\0' x; echo
    awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) print "line(1,1,5,5)" }'; } >s.pen
  for form in "" --one-line; do
    start=$(date +%s.%N)
    bytes=$( { "$check" $form s.pen || true; } | wc -c)
    end=$(date +%s.%N)
    printf '%s-byte comment, %s errors, %s: %s bytes of script, %s bytes out, %.2f s\n' "$comment" "$lines" \
      "${form:-default form}" "$(stat -c %s s.pen)" "$bytes" "$(echo "$end - $start" | bc)"
  done
done
