#!/usr/bin/env bash
# ci-package.sh: builds the Debian package the way a user builds penrill (a plain configure, the test
# libraries hidden), checks it with lintian, installs it, renders an example with the installed
# penrill, checks the manuals, penrill-expr, penrill-check and penrill-live, and removes the package
# again so that the machine stays clean. About 30 s.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build-package
jobs=${PENRILL_JOBS:-$(nproc 2>/dev/null || echo 2)}
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

fail() {
  echo "package check failed: $*" >&2
  exit 1
}

# A plain configure and build, no options, as on a machine without GoogleTest or Google Benchmark:
# the tests and benchmarks must switch themselves off, and nothing else may need them.
rm -rf "$dir"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
grep -qx 'PENRILL_TESTS:BOOL=OFF' "$dir/CMakeCache.txt" || fail "tests not off without GoogleTest"
grep -qx 'PENRILL_BENCH:BOOL=OFF' "$dir/CMakeCache.txt" || fail "benchmarks not off without Google Benchmark"
cmake --build "$dir" -j "$jobs" >/dev/null
if cmake --build "$dir" --target help | grep -E '_test$|penrill-micro|penrill-baseline'; then
  fail "a plain build has test or benchmark targets"
fi
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/penrill_*.deb)
echo "Package: $deb"
dpkg-deb --field "$deb" Package Version Depends Static-Built-Using

# No error and no warning; informational tags are shown but pass.
lintian --fail-on error,warning "$deb" 2>/dev/null || fail "lintian reports errors or warnings"
dpkg-deb --contents "$deb" | grep ' ./usr/share/doc/penrill/copyright$' >/dev/null || fail "no copyright file"
# The copyright file's licence text is LICENSE's, in the format's indented form.
packaged_copyright() {
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/penrill/copyright
}
packaged_licence() {
  packaged_copyright | sed -n '/^License: Expat$/,/^$/p' | sed '1d; /^$/d; s/^ //; s/^\.$//'
}
cmp -s <(sed -n '/^Permission/,$p' LICENSE) <(packaged_licence) || fail "the copyright file's licence is not LICENSE's"
# Linked with libgd's archive, the programs hold a copy of libgd: the package carries its licence,
# word for word as libgd-dev's, and depends on the library it calls, libpng (which brings zlib),
# instead of libgd3.
# packaging/README.md says how a fix to libgd then reaches users.
if grep -qx 'PENRILL_STATIC_GD:BOOL=ON' "$dir/CMakeCache.txt"; then
  gd_copyright=$(sed -n 's/^PENRILL_GD_COPYRIGHT:FILEPATH=//p' "$dir/CMakeCache.txt")
  # The text of the stand-alone "License: GD" paragraph, not the line that names it in a Files one.
  gd_licence() {
    awk '$0 == "License: GD" { on = 1; text = ""; next }
         on && /^ / { text = text $0 "\n"; next }
         on && text != "" { printf "%s", text; done = 1; exit }
         { on = 0 }
         END { if (!done) printf "%s", text }'
  }
  [ -n "$(gd_licence <"$gd_copyright")" ] || fail "$gd_copyright has no text of License: GD"
  cmp -s <(gd_licence <"$gd_copyright") <(packaged_copyright | gd_licence) ||
    fail "the copyright file does not carry libgd's licence as $gd_copyright states it"
  # The libgd held is named by its source package and version, in the field Debian's tools read and
  # in the copyright file: those of the libgd-dev whose archive the build linked.
  gd_source=$(dpkg-query --show --showformat='${source:Package} ${source:Version}' libgd-dev)
  built_using=$(dpkg-deb --field "$deb" Static-Built-Using)
  [ "$built_using" = "${gd_source% *} (= ${gd_source#* })" ] ||
    fail "Static-Built-Using is '$built_using', not the linked ${gd_source% *} (= ${gd_source#* })"
  packaged_copyright | sed -n '/^Files: libgd\/\*$/,/^$/p' | tr -s '\n ' '  ' | grep -qF " $gd_source " ||
    fail "the copyright file's libgd paragraph does not name $gd_source"
  depends=$(dpkg-deb --field "$deb" Depends)
  case $depends in *libgd*) fail "the package depends on libgd, which its programs hold: $depends" ;; esac
  case $depends in *"libpng16-16 "*) ;; *) fail "the package does not depend on libpng16-16: $depends" ;; esac
fi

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

[ -x /usr/bin/penrill ] || fail "no /usr/bin/penrill"
if [ -n "${built_using:-}" ]; then
  [ "$(dpkg-query --show --showformat='${Static-Built-Using}' penrill)" = "$built_using" ] ||
    fail "the installed package's status does not keep Static-Built-Using"
fi
[ -x /usr/bin/penrill-expr ] || fail "no /usr/bin/penrill-expr"
[ -x /usr/bin/penrill-check ] || fail "no /usr/bin/penrill-check"
cp /usr/share/doc/penrill/examples/house.pen "$work/"
(cd "$work" && /usr/bin/penrill house.pen) | grep -qx "Saving house.png" || fail "penrill did not save"
file "$work/house.png" | grep -q "PNG image data, 400 x 300" || fail "house.png is no 400 x 300 PNG"
[ "$(/usr/bin/penrill-expr 8-3-2)" = 7 ] || fail "penrill-expr 8-3-2 is not 7"
[ -x /usr/bin/penrill-live ] || fail "no /usr/bin/penrill-live"
# The installed penrill-live serves the picture that the installed penrill draws.
(cd "$work" && exec /usr/bin/penrill-live house.pen >live.out 2>live.err) &
live=$!
for _ in $(seq 100); do [ -s "$work/live.out" ] && break; sleep 0.1; done
port=$(sed -n 's|^penrill-live: serving house.pen at http://127.0.0.1:\([0-9]*\)/?token=[0-9a-f]\{32\}$|\1|p' "$work/live.out")
secret=$(sed -n 's|^penrill-live: serving .*?token=\([0-9a-f]\{32\}\)$|\1|p' "$work/live.out")
[ -n "$port" ] || { kill "$live"; fail "penrill-live printed no address: $(cat "$work/live.out" "$work/live.err")"; }
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'GET /picture.png HTTP/1.1\r\nHost: 127.0.0.1:%s\r\nX-Penrill-Token: %s\r\nConnection: close\r\n\r\n' "$port" "$secret" >&3
status=$(head -n 1 <&3 | tr -d '\r')
exec 3<&-
kill "$live"
wait "$live" || fail "penrill-live did not end cleanly"
[ "$status" = "HTTP/1.1 200 OK" ] || fail "penrill-live answered '$status' for the picture"
/usr/bin/penrill-check /usr/share/doc/penrill/examples/*.pen || fail "the installed examples do not check clean"
printf 'image(9,9)\nlien(1,2,3,4)\n' >"$work/bad.pen"
status=0
/usr/bin/penrill-check "$work/bad.pen" >"$work/bad.txt" || status=$?
[ "$status" = 1 ] && grep -qx "$work/bad.pen:2:1: error: syntax error: unknown keyword: lien." "$work/bad.txt" ||
  fail "penrill-check does not report the unknown keyword"
# The installed checker is a language server: it answers initialize (and ends with 1 at the end of
# its input, which no shutdown preceded).
body='{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}'
answer=$(printf 'Content-Length: %d\r\n\r\n%s' "${#body}" "$body" | /usr/bin/penrill-check --lsp || true)
[[ $answer == *'"positionEncoding": "utf-16"'* ]] || fail "penrill-check --lsp does not answer initialize: $answer"
for page in man/*.1; do
  name=$(basename "$page" .1)
  [ -f "/usr/share/man/man1/$name.1.gz" ] || fail "no /usr/share/man/man1/$name.1.gz"
  if command -v man >/dev/null 2>&1; then
    man -w "$name" >/dev/null || fail "man -w $name finds no page"
  fi
done
[ -f /usr/share/vim/vimfiles/syntax/penrill.vim ] || fail "no Vim syntax file"
[ -f /usr/share/penrill/nvim/penrill.lua ] || fail "no Neovim setup"
[ -f /usr/share/penrill/vscode/package.json ] || fail "no VS Code extension"
[ -f /usr/share/penrill/vscode/dist/extension.js ] || fail "no bundle of the VS Code extension's client"
[ ! -e /usr/share/penrill/vscode/node_modules ] || fail "the VS Code extension's node_modules are packaged"
echo "Package installs, renders examples/house.pen, serves its picture live, and is removed again."
