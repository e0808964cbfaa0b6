#!/usr/bin/env bash
# ci.sh: the bounded fuzz step of CI: builds the targets, runs the three at once for a minute each
# from the committed seeds; any finding fails. About 75 s on 2 cores (build 15 s, runs 60 s).
set -euo pipefail
cd "$(dirname "$0")/.."
rm -rf build-fuzz/corpus build-fuzz/findings build-fuzz/logs
fuzz/run.sh -t "${PENRILL_FUZZ_SECONDS:-60}" -j 1 script expr items
