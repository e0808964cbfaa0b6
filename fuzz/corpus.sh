#!/usr/bin/env bash
# corpus.sh: builds the seed corpora of the fuzz targets from the committed seeds and the examples.
#   fuzz/corpus.sh DIR   writes DIR/script, DIR/expr and DIR/items (existing files there stay)
# seeds/<target>/ holds whole inputs (regressions included); seeds/<target>.txt one input per line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: corpus.sh DIR}

put() {  # put TARGET < input: stores the input under its hash, so a seed is never doubled
  local tmp
  tmp=$(mktemp)
  cat >"$tmp"
  mv "$tmp" "$out/$1/$(sha1sum <"$tmp" | cut -c1-16)"
}

for t in script expr items; do
  mkdir -p "$out/$t"
  if [ -d "$here/seeds/$t" ]; then
    for f in "$here/seeds/$t"/*; do put "$t" <"$f"; done
  fi
  if [ -f "$here/seeds/$t.txt" ]; then
    while IFS= read -r line || [ -n "$line" ]; do printf '%s' "$line" | put "$t"; done <"$here/seeds/$t.txt"
  fi
done
# A sample of the engine's golden corpus: short texts without escaped bytes, one in 100.
zcat "$here/../tests/data/expr_golden.txt.gz" | awk -F'\t' 'length($1) <= 40 && $1 !~ /\\/ && NR % 100 == 0 { print $1 }' |
  while IFS= read -r line; do printf '%s' "$line" | put expr; done
for f in "$here"/../examples/*.pen; do
  [ -f "$f" ] && put script <"$f"
done
# Every expression seed also enters a script, as an assignment that is printed.
while IFS= read -r line || [ -n "$line" ]; do
  printf 'image(4,4)\n$v = %s\nprint($v)\nline(0,0,$v,3)\n' "$line" | put script
done <"$here/seeds/expr.txt"
