#!/usr/bin/env bash
# build.sh: installs what a fresh Debian 12 machine lacks, builds penrill, and renders an example or runs the tests.
#   ./build.sh example   only what penrill and penrill-live need: build penrill, then render examples/house.pen to house.png
#   ./build.sh test      everything: build, then run every test (also in sanitizer builds), warnings as errors
#   ./build.sh           everything, build only
# PENRILL_JOBS sets the number of parallel build and test jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")"

# What penrill itself needs (libgd-dev's archive is linked, with the libpng and zlib it calls) and
# penrill-live besides (libmicrohttpd: a configure without it stops unless -DPENRILL_LIVE=OFF; nettle
# for its proof that it knows its secret), and what their tests (the golden corpora are gzipped; Neovim
# is the language server's real client, node loads the VS Code extension's bundle), benchmarks
# (parallel: bench/batch.sh), sanitizer build and package checks add.
user_packages=(build-essential cmake pkg-config libgd-dev libpng-dev zlib1g-dev libmicrohttpd-dev nettle-dev)
dev_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev graphviz groff-base
              file dpkg-dev lintian parallel vim
              libcpp-httplib-dev chromium chromium-driver python3-selenium python3-jsonschema
              neovim nodejs)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=${PENRILL_JOBS:-$(nproc 2>/dev/null || echo 2)}

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

everything=(-DPENRILL_TESTS=ON -DPENRILL_BENCH=ON)

case "${1:-}" in
  example)
    install_missing "${user_packages[@]}"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs" --target penrill
    ./build/penrill examples/house.pen house.png
    ;;
  test)
    install_missing "${user_packages[@]}" "${dev_packages[@]}"
    build build "${everything[@]}" -DPENRILL_WERROR=ON
    (cd build && ctest --output-on-failure -j "$jobs")
    build build-asan "${everything[@]}" -DPENRILL_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DPENRILL_SANITIZE=ON
    (cd build-asan && ctest --output-on-failure -j "$jobs")
    # The painter's thread and penrill-live's server threads under ThreadSanitizer. The two
    # slowest single-threaded tests add nothing here. Nor does the signal sent during the save: the
    # sanitizer holds a signal back until a call of its choosing and at times never hands it on
    # (seen one run in five, on one processor too, where there is no painter).
    build build-tsan "${everything[@]}" -DPENRILL_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DPENRILL_TSAN=ON
    # The tests' HTTP client library is not built with the sanitizer (tests/tsan.supp says why).
    (cd build-tsan && TSAN_OPTIONS="suppressions=$PWD/../tests/tsan.supp" ctest --output-on-failure -j "$jobs" \
      -E '^(Golden[.]|TextUtil[.]StringFormatPastTheIntRange|Saving[.]SignalDuringTheSave)')
    ;;
  "")
    install_missing "${user_packages[@]}" "${dev_packages[@]}"
    build build "${everything[@]}"
    ;;
  *)
    echo "usage: $0 [example|test]" >&2
    exit 2
    ;;
esac
