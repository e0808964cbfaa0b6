#!/usr/bin/env bash
# long-message.sh: an unknown keyword longer than the int range, through the real binary.
#   bench/long-message.sh [PENRILL]     (default: build/penrill)
# For each length the script is that many bytes of 'k' and a line end; penrill must print the whole
# message "Line 1 syntax error: unknown keyword: kkk...k." and exit with status 1. 2,147,483,608 bytes
# make a message of exactly INT_MAX bytes; the others are past the range. Each run needs about
# 12 GB of memory and twice the length in disk space, and takes seconds; never part of ctest or CI.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
penrill=$(realpath "${1:-$root/build/penrill}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
keyword() { head -c "$1" /dev/zero | tr '\0' k; }
failed=0
for length in 2147483608 2147483610 2147483748; do
  { keyword "$length"; echo; } >s.pen
  status=0
  /usr/bin/time -f "%e s, peak %M KB" -o time.txt "$penrill" s.pen >out.txt 2>err.txt || status=$?
  if { printf 'Line 1 syntax error: unknown keyword: '; keyword "$length"; printf '.\n'; } | cmp -s - out.txt &&
     [ "$status" = 1 ]; then
    verdict=ok
  else
    verdict="FAILED: status $status, $(stat -c %s out.txt) bytes out, $(head -c 200 err.txt)"
    failed=1
  fi
  echo "keyword of $length bytes: $(tail -n 1 time.txt); $verdict"
  rm -f s.pen out.txt
done
exit $failed
