#!/usr/bin/env bash
# ci-package.sh: builds the Debian package, installs it, renders an example with the installed penrill,
# checks the manuals, penrill-expr and penrill-check, and removes the package again so that the machine stays clean.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-package
jobs=$(nproc 2>/dev/null || echo 2)
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DPENRILL_TESTS=OFF -DPENRILL_BENCH=OFF >/dev/null
cmake --build "$dir" -j "$jobs" --target penrill penrill-expr penrill-check
rm -f "$dir"/penrill_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/penrill_*.deb)
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Depends

if dpkg-query -W -f='${Status}' penrill 2>/dev/null | grep -q "install ok installed"; then
  echo "penrill is installed already; not touching it" >&2
  exit 1
fi

work=$(mktemp -d)
cleanup() {
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq penrill >/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "./$deb" >/dev/null

fail() {
  echo "package check failed: $*" >&2
  exit 1
}

[ -x /usr/bin/penrill ] || fail "no /usr/bin/penrill"
[ -x /usr/bin/penrill-expr ] || fail "no /usr/bin/penrill-expr"
[ -x /usr/bin/penrill-check ] || fail "no /usr/bin/penrill-check"
cp /usr/share/doc/penrill/examples/house.pen "$work/"
(cd "$work" && /usr/bin/penrill house.pen) | grep -qx "Saving house.png" || fail "penrill did not save"
file "$work/house.png" | grep -q "PNG image data, 400 x 300" || fail "house.png is no 400 x 300 PNG"
[ "$(/usr/bin/penrill-expr 8-3-2)" = 7 ] || fail "penrill-expr 8-3-2 is not 7"
/usr/bin/penrill-check /usr/share/doc/penrill/examples/*.pen || fail "the installed examples do not check clean"
printf 'image(9,9)\nlien(1,2,3,4)\n' >"$work/bad.pen"
status=0
/usr/bin/penrill-check "$work/bad.pen" >"$work/bad.txt" || status=$?
[ "$status" = 1 ] && grep -qx "$work/bad.pen:2:1: error: syntax error: unknown keyword: lien." "$work/bad.txt" ||
  fail "penrill-check does not report the unknown keyword"
if command -v man >/dev/null 2>&1; then
  man -w penrill >/dev/null || fail "man -w penrill finds no page"
  man -w penrill-expr >/dev/null || fail "man -w penrill-expr finds no page"
  man -w penrill-check >/dev/null || fail "man -w penrill-check finds no page"
else
  ls /usr/share/man/man1/penrill.1* /usr/share/man/man1/penrill-expr.1* /usr/share/man/man1/penrill-check.1* >/dev/null ||
    fail "no manual pages"
fi
[ -f /usr/share/vim/vimfiles/syntax/penrill.vim ] || fail "no Vim syntax file"
[ -f /usr/share/penrill/vscode/package.json ] || fail "no VS Code extension"
echo "Package installs, renders examples/house.pen, and is removed again."
