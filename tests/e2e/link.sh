#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started with a link as its argument shows the board the link carries; a link that
# carries none starts the frame empty and says why.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

GELB='#FFFF00'
# Cell (field f, row r, column c): its centre in client coordinates.
zx() { echo $((672 - 208 * $1 + 16 * $3 + 8)); }
zy() { echo $((64 + 16 * $2 + 8)); }
# Seven ones and four tens, laid from the first cell on: a link written by an earlier build, which
# must keep opening its board.
CODE=1JoGSSSQC8STw

x_starten
programm_starten "$1" "https://schule.example/steinrahmen/#$CODE"
bild
[ "$(pixel "$(zx 0 0 6)" "$(zy 0 0 6)")" = "$GELB" ] || fail "the link's seventh one is not shown"
[ "$(pixel "$(zx 1 0 3)" "$(zy 0 0 3)")" = "$GELB" ] || fail "the link's fourth ten is not shown"
leer=$(pixel "$(zx 1 0 4)" "$(zy 0 0 4)")
[ "$leer" != "$GELB" ] || fail "a stone the link does not carry"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

programm_starten "$1" "https://schule.example/steinrahmen/#${CODE}A"
bild
[ "$(pixel "$(zx 0 0 0)" "$(zy 0 0 0)")" = "$leer" ] || fail "a link with no board did not start empty"
grep -q 'Dieser Link ist nicht vollständig' "$tmp/stderr" || fail "a link with no board was not refused in words: $(cat "$tmp/stderr")"
kill "$app_pid"
echo "e2e link: ok"
