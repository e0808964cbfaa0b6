#!/usr/bin/env bash
# build.sh: installs what a fresh Debian 12 machine lacks, builds penrill, and renders an example or runs the tests.
#   ./build.sh example   build, then render examples/house.pen to house.png
#   ./build.sh test      build, then run every test (also in a sanitizer build)
#   ./build.sh           build only
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake pkg-config libgd-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev graphviz groff-base file dpkg-dev)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

install_missing
build build

case "${1:-}" in
  example)
    ./build/penrill examples/house.pen house.png
    ;;
  test)
    (cd build && ctest --output-on-failure -j "$jobs")
    build build-asan -DCMAKE_CXX_COMPILER=clang++ -DPENRILL_SANITIZE=ON
    (cd build-asan && ctest --output-on-failure -j "$jobs")
    ;;
  "") ;;
  *)
    echo "usage: $0 [example|test]" >&2
    exit 2
    ;;
esac
