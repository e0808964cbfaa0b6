#!/usr/bin/env bash
# bundle.sh: rebuilds dist/extension.js, the extension with its language client inside, and the licences of what it holds.
# Needs npm and the registry; building and packaging penrill need neither, since dist/ is committed.
set -euo pipefail
cd "$(dirname "$0")"
npm ci --no-audit --no-fund
npm run bundle
# Every package of the client that the bundle holds, with its licence.
{
  echo "dist/extension.js holds, besides penrill's own src/extension.js (MIT, as all of penrill), these packages"
  echo "from the npm registry, bundled by esbuild:"
  for p in vscode-languageclient vscode-languageserver-protocol vscode-jsonrpc vscode-languageserver-types \
           minimatch brace-expansion balanced-match semver; do
    meta=$(node -p "const m = require('./node_modules/$p/package.json'); m.name + ' ' + m.version + ' (' + m.license + ')'")
    echo
    echo "================================================================================"
    echo "$meta"
    echo "================================================================================"
    cat node_modules/"$p"/[Ll][Ii][Cc][Ee][Nn][Ss][Ee]*
  done
} > dist/THIRD-PARTY-LICENSES.txt
