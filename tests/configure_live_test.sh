#!/usr/bin/env bash
# configure_live_test.sh: penrill-live is built or asked to be left out, never dropped unasked. Where
# libmicrohttpd's pkg-config module is hidden, configuring stops with the message that says what to
# install or set; with -DPENRILL_LIVE=OFF it goes on, and the install holds neither the program nor
# its manual page, which a configure that finds the library does install.
# Run as: configure_live_test.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$*" >&2
  exit 1
}

# pkg-config's own folders, in its order, with every module but libmicrohttpd's.
mkdir "$work/pc"
IFS=: read -r -a folders <<<"$(pkg-config --variable pc_path pkg-config)"
for folder in "${folders[@]}"; do
  for module in "$folder"/*.pc; do
    name=$(basename "$module")
    [ -e "$module" ] && [ "$name" != libmicrohttpd.pc ] && [ ! -e "$work/pc/$name" ] && ln -s "$module" "$work/pc/$name"
  done
done
[ -e "$work/pc/gdlib.pc" ] || fail "no gdlib.pc among pkg-config's modules"

configure() {  # configure DIR [options...]: hidden libmicrohttpd unless DIR is "found"
  local dir=$work/$1
  shift
  local hide=(env PKG_CONFIG_LIBDIR="$work/pc" PKG_CONFIG_PATH=)
  [ "$(basename "$dir")" = found ] && hide=()
  "${hide[@]}" "$cmake" -S "$source" -B "$dir" -DPENRILL_TESTS=OFF "$@" >"$dir.out" 2>&1
}

# What the install would put in place: every install script the configure wrote.
installed() {
  find "$work/$1" -name cmake_install.cmake -exec cat {} +
}

if configure refused; then
  fail "configuring without libmicrohttpd succeeded"
fi
# The message whole on one line, as CMake indents it under its "CMake Error at" line.
sed 's/^ *//' "$work/refused.out" |
  grep -qxF "penrill-live needs libmicrohttpd (Debian: libmicrohttpd-dev); -DPENRILL_LIVE=OFF builds without it" ||
  fail "configuring without libmicrohttpd did not say why: $(cat "$work/refused.out")"

configure off -DPENRILL_LIVE=OFF || fail "configuring with -DPENRILL_LIVE=OFF failed: $(cat "$work/off.out")"
if installed off | grep -E 'penrill-live'; then
  fail "-DPENRILL_LIVE=OFF still installs the lines above"
fi
installed off | grep -qF 'penrill-check.1.gz' || fail "-DPENRILL_LIVE=OFF installs no manual page at all"

configure found || fail "configuring with libmicrohttpd failed: $(cat "$work/found.out")"
installed found | grep -qE '/penrill-live"' || fail "a configure with libmicrohttpd does not install penrill-live"
installed found | grep -qF 'penrill-live.1.gz' || fail "a configure with libmicrohttpd does not install penrill-live.1"
echo "without libmicrohttpd: refused, or left out with its manual page on -DPENRILL_LIVE=OFF"
