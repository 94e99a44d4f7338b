#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the number reading's cases and every file of the given folders with the native build and
# with the WebAssembly build (under node), and fails unless both read every input to the same bits.
# Usage: zahlvergleich.sh NATIVE WASM.js FOLDER...
set -euo pipefail
nativ=$1
wasm=$2
shift 2
a=$(mktemp)
b=$(mktemp)
trap 'rm -f "$a" "$b"' EXIT
"$nativ" "$@" >"$a"
NODE_PATH=/usr/share/nodejs node "$wasm" "$@" >"$b"
if ! cmp -s "$a" "$b"; then
  diff -u "$a" "$b" | head -n 40
  echo "the WebAssembly build reads these inputs differently"
  exit 1
fi
echo "number reading: $(wc -l <"$a") inputs read alike by the native and the WebAssembly build"
