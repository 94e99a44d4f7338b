#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program worked with keys alone, no pointer at all: stones laid and marked, a bundle, a
# colour chosen, the count dialog; every step read from a screenshot.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

GELB='#FFFF00'
BLAU='#0000FF'
# Cell c of row r in field f: a point inside it, clear of its "X", in client coordinates.
zx() { echo $((672 - 208 * $1 + 16 * $3 + 3)); }
zy() { echo $((64 + 16 * $2 + 3)); }
taste() { xdotool key --delay 30 "$@"; }
mal() { local n=$1; shift; for _ in $(seq "$n"); do taste "$@"; done; }

x_starten
programm_starten "$1"
xdotool windowfocus --sync "$win"

# The keyboard starts on the cells, at the top-left cell of field 0: Space lays a stone there, and
# Ctrl+Right lays one in each cell entered.
taste space
mal 9 ctrl+Right
bild
for c in 0 5 9; do [ "$(pixel "$(zx 0 0 $c)" "$(zy 0 0 $c)")" = "$GELB" ] || fail "no stone laid by key in column $c"; done
# The menu key marks the last, Shift+Left the nine before it.
taste Menu
mal 9 shift+Left
bild
for c in 0 9; do
  awk -v h="$(helligkeit $((672 + 16 * c + 3)) 67 11 11)" 'BEGIN { exit !(h < 0.6) }' || fail "column $c not marked by key"
done

# Fifteen Tabs from the cells reach the bundle button of field 0; Space bundles, and the button blinks.
mal 15 Tab
taste space
bild
# shellcheck disable=SC2034 # read in the eval below
vorher=$(ausschnitt 632 160 33 17)
warte_bis 3 eval 'bild_jetzt; [ "$(ausschnitt 632 160 33 17)" != "$vorher" ]' || fail "the bundle button does not blink"
# Back to the cells, one step left into field 1, Space: the bundle completes.
mal 15 shift+Tab
taste Left space
bild
[ "$(pixel "$(zx 1 0 9)" "$(zy 1 0 9)")" = "$GELB" ] || fail "no stone in field 1"
[ "$(pixel "$(zx 0 0 0)" "$(zy 0 0 0)")" != "$GELB" ] || fail "field 0 kept its marked stones"

# Two Shift+Tabs from the cells reach the blue selector; then a blue stone left of the yellow one.
mal 2 shift+Tab
taste space
mal 2 Tab
taste Left space
bild
[ "$(pixel "$(zx 1 0 8)" "$(zy 1 0 8)")" = "$BLAU" ] || fail "no blue stone laid after choosing blue by key"

# Eleven Tabs from the cells reach the count of field 1: Enter opens the dialog, 5 and Enter set it.
mal 11 Tab
taste Return
timeout 10 xdotool search --sync --onlyvisible --name '^Verändern$' >/dev/null || fail "no dialog by key"
taste ctrl+a 5 Return
warte_bis 5 eval '! xdotool search --onlyvisible --name "^Verändern$" >/dev/null' || fail "dialog still open after Enter"
bild
for c in 0 4; do [ "$(pixel "$(zx 1 0 $c)" "$(zy 1 0 $c)")" = "$BLAU" ] || fail "the dialog laid no stone at $((c + 1))"; done
[ "$(pixel "$(zx 1 0 5)" "$(zy 1 0 5)")" != "$BLAU" ] || fail "the dialog laid more than five"

kill "$app_pid"
echo "e2e tasten: ok"
