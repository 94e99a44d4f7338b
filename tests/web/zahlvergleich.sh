#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the number reading's cases and every file of the given folders with the native build and
# with each build for the page (the WebAssembly one and the plain JavaScript one, under node), and
# fails unless every build reads every input to the same bits.
# Usage: zahlvergleich.sh NATIVE WASM.js JS.js FOLDER...
set -euo pipefail
nativ=$1
wasm=$2
js=$3
shift 3
a=$(mktemp)
b=$(mktemp)
trap 'rm -f "$a" "$b"' EXIT
"$nativ" "$@" >"$a"
for bau in "$wasm" "$js"; do
  NODE_PATH=/usr/share/nodejs node "$bau" "$@" >"$b"
  if ! cmp -s "$a" "$b"; then
    diff -u "$a" "$b" | head -n 40
    echo "$bau reads these inputs differently from the native build"
    exit 1
  fi
done
echo "number reading: $(wc -l <"$a") inputs read alike by the native, the WebAssembly and the JavaScript build"
