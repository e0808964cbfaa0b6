#!/usr/bin/env bash
# run.sh: builds the fuzz targets and runs them, each in several processes sharing one growing corpus.
#   fuzz/run.sh [-t SECONDS] [-j PROCESSES] [TARGET...]
# TARGET is script, expr or items (default: all three). Each target runs in PROCESSES parallel
# processes (default 1) for SECONDS (default 600). The build and the corpora live in
# build-fuzz/ (PENRILL_FUZZ_BUILD overrides); reproducers of findings land in build-fuzz/findings/.
# Ends with status 1 when any process reported a finding; prints the executions per target.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
procs=1
while getopts "t:j:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) procs=$OPTARG ;;
    *) echo "usage: $0 [-t SECONDS] [-j PROCESSES] [script|expr|items...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(script expr items)

build=${PENRILL_FUZZ_BUILD:-build-fuzz}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DPENRILL_FUZZ=ON -DPENRILL_TESTS=OFF -DPENRILL_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target "${targets[@]/#/fuzz_}" >/dev/null
fuzz/corpus.sh "$build/corpus"
mkdir -p "$build/findings" "$build/logs"

pids=()
for t in "${targets[@]}"; do
  for ((i = 1; i <= procs; i++)); do
    # A single input may take 10 s (a large canvas under the sanitizers takes well under one);
    # stdout is closed because print commands would flood the log.
    "$build/fuzz/fuzz_$t" -dict=fuzz/penrill.dict -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=4096 -close_fd_mask=1 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" >"$build/logs/$t-$i.log" 2>&1 &
    pids+=($!)
  done
done

status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done

for t in "${targets[@]}"; do
  runs=$(awk '/^stat::number_of_executed_units:/ { n += $2 } END { print n + 0 }' "$build"/logs/"$t"-*.log)
  echo "fuzz_$t: ${runs:-0} executions in $procs x $seconds s"
done
if [ "$status" -ne 0 ]; then
  echo "Findings (reproduce with $build/fuzz/fuzz_TARGET FILE):"
  ls "$build/findings"
  grep -h -A3 -E '^==[0-9]+==ERROR|^fuzz_[a-z]+: |SUMMARY' "$build"/logs/*.log | head -60
fi
exit "$status"
