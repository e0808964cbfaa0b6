#!/usr/bin/env bash
# callgrind.sh: counts the instructions penrill and the baseline execute on each workload, which the
# clock on a busy machine cannot settle, and where penrill's own instructions go in W2.
#   bench/callgrind.sh [BUILD_DIR]     (default: build-bench; the same optimised build as bench.sh)
# Needs valgrind. About ten and a half minutes on one core, half of them W3's 6000x6000 canvas
# (some 50 G instructions of the two programs); never part of ctest or CI. W2 runs at 10k and 300k
# statements only: its 1M run would add about two minutes (some 15 G instructions of the two
# programs under callgrind), and the cost per statement at 10k and 300k already shows whether it
# grows; bench.sh times the 1M run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
command -v valgrind >/dev/null || { echo "callgrind.sh needs valgrind (apt install valgrind)" >&2; exit 2; }

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPENRILL_BENCH=ON >/dev/null
cmake --build "$build" -j 4 --target penrill penrill-check penrill-workload penrill-baseline >/dev/null
mkdir -p "$build/workloads" "$build/callgrind"
"$build/bench/penrill-workload" "$build/workloads" >/dev/null
out=$build/callgrind

instructions() {  # instructions NAME PROGRAM ARGS...: runs it under callgrind, prints the total
  local name=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.out" "$@" >/dev/null 2>"$out/$name.log"
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/$name.log"
}

statements() {  # as penrill-measure counts them: every line but image(), less the two closing ones
  local f=$build/workloads/$1.pen n
  n=$(($(wc -l <"$f") - 1))
  if [ "$(tail -n 2 "$f")" = "$(printf 'fillcolor(0x102030)\nfilledrectangle(0,0,999,999)')" ]; then
    n=$((n - 2))
  fi
  echo "$n"
}

printf '| workload | penrill instructions | baseline instructions | ratio | penrill per statement | baseline per statement |\n'
printf '|---|---:|---:|---:|---:|---:|\n'
for w in empty w1_10k w1_100k w1_1m w2_10k w2_300k w3; do
  p=$(instructions "penrill-$w" "$build/penrill" "$build/workloads/$w.pen" "$out/$w.png")
  b=$(instructions "baseline-$w" "$build/bench/penrill-baseline" "$build/workloads/$w.calls" "$out/$w-baseline.png")
  if [ "$w" = empty ] || [ "$w" = w3 ]; then
    # W3 has a canvas of its own (36 megapixels to flood-fill and write) and a few hundred
    # statements: less the empty run, its count per statement would mostly be that canvas, and
    # without it mostly the shapes' pixels, neither of them penrill's own work. Totals only.
    [ "$w" = empty ] && p0=$p b0=$b
    awk -v w="$w" -v p="$p" -v b="$b" 'BEGIN { printf "| %s | %.1f M | %.1f M | %.3f | - | - |\n", w, p / 1e6, b / 1e6, p / b }'
  else
    [ "$w" = w1_1m ] && p1m=$p b1m=$b
    [ "$w" = w2_300k ] && p2=$p b2=$b
    awk -v w="$w" -v p="$p" -v b="$b" -v p0="$p0" -v b0="$b0" -v n="$(statements "$w")" \
      'BEGIN { printf "| %s | %.1f M | %.1f M | %.3f | %.0f | %.0f |\n", w, p / 1e6, b / 1e6, p / b,
               (p - p0) / n, (b - b0) / n }'
  fi
done

# The targets by instructions per statement (the empty run subtracted): penrill against the libgd
# calls made directly, on one processor as on two, since all threads are counted together.
verdict() {  # verdict WHAT RATIO LIMIT
  awk -v what="$1" -v r="$2" -v limit="$3" 'BEGIN { printf "%s: %.3f, at most %.2f, %s\n", what, r, limit, r <= limit ? "met" : "missed" }'
}
echo
per() { awk -v p="$1" -v b="$2" -v p0="$p0" -v b0="$b0" 'BEGIN { print (p - p0) / (b - b0) }'; }
verdict "W1 1M, instructions per statement penrill / baseline" "$(per "$p1m" "$b1m")" 1.05
verdict "W2 300k, instructions per statement penrill / baseline" "$(per "$p2" "$b2")" 1.15

# W1 at 1M: what the guards around libgd's drawing calls cost themselves (their own instructions,
# helpers inlined into them included, libgd's excluded).
echo
callgrind_annotate --inclusive=no --threshold=100 "$out/penrill-w1_1m.out" >"$out/w1_1m-self.txt"
awk -v total="$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/penrill-w1_1m.log")" '
  /[ :]guarded[A-Za-z]*\(|[ :]lineWithPen\(|[ :]libgdLineClip\(/ { gsub(",", "", $1); sum += $1 }
  END { printf "W1 at 1M, the guards themselves: %.0f M instructions of %.1f G (%.2f %%)\n",
               sum / 1e6, total / 1e9, 100 * sum / total }' "$out/w1_1m-self.txt"

# W1 at 1M: penrill-check against penrill's text work, penrill's instructions less the baseline's
# (the clock cannot tell two costs this close apart on a busy machine).
c=$(instructions "check-w1_1m" "$build/penrill-check" "$build/workloads/w1_1m.pen")
awk -v c="$c" -v p="$p1m" -v b="$b1m" 'BEGIN {
  printf "W1 at 1M: penrill-check %.1f M instructions, penrill'"'"'s text work %.1f M: %.2f\n", c / 1e6, (p - b) / 1e6, c / (p - b) }'
verdict "W1 1M, instructions penrill-check / penrill's text work" "$(awk -v c="$c" -v p="$p1m" -v b="$b1m" 'BEGIN { print c / (p - b) }')" 1.15

# W2 at 300k, its text work: its parameter texts (right sides of assignments, command items) and the numbers
# and variables in them.
awk '
  /^\$/ { sub(/^[^=]*=/, ""); texts++; n += gsub(/\$[A-Za-z0-9]+|[0-9]+(\.[0-9]+)?/, "&"); next }
  /\(/ { p = $0; sub(/^[^(]*\(/, "", p); sub(/\)[^)]*$/, "", p); if (p == "") next
         texts += split(p, items, ","); n += gsub(/\$[A-Za-z0-9]+|[0-9]+(\.[0-9]+)?/, "&", p) }
  END { printf "W2 300k: %d parameter texts, %.2f numbers or variables each\n", texts, n / texts }' \
  "$build/workloads/w2_300k.pen"

# W2 at 300k: inclusive instructions of penrill's main steps (a step inlined into its caller, or never
# called because every line was run in place, shows none).
echo
printf '| W2 300k, penrill function (inclusive) | instructions |\n|---|---:|\n'
callgrind_annotate --inclusive=yes --threshold=100 "$out/penrill-w2_300k.out" >"$out/w2_300k-inclusive.txt"
for f in runPaddedLines parseLineAsText parseLine evalString Parser::parse savePicture; do
  awk -v f="$f" '
    index($0, ":" f "(") || index($0, " " f "(") { gsub(",", "", $1); printf "| %s | %.0f M |\n", f, $1 / 1e6; found = 1; exit }
    END { if (!found) printf "| %s | inlined or not called |\n", f }' "$out/w2_300k-inclusive.txt"
done
