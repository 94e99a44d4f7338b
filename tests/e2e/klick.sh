#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X window: geometry, clicks, sweeps, Backspace and arrows, read from screenshots.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

GELB='#FFFF00'
# Cell i of field f, row r, column c: its centre in client coordinates.
zx() { echo $((672 - 208 * $1 + 16 * $3 + 8)); }
zy() { echo $((64 + 16 * $2 + 8)); }

x_starten
programm_starten "$1"
read -r x y _ _ <<<"$(geometrie "$win")"
[ "$x,$y" = "79,266" ] || fail "client area at $x,$y, not 79,266"
[ "${ww}x$wh" = "881x318" ] || fail "the frame's area ${ww}x$wh, not 881x318"

bild
leer=$(pixel "$(zx 0 0 0)" "$(zy 0 0 0)")
# Each kind of control where its twips put it: a label's border line starts at its left edge,
# a button or spin button covers its rectangle and not the pixels above it and right of it.
for rand in "672 70" "192 220" "720 240" "96 240" "424 40"; do
  # shellcheck disable=SC2086 # a list of numbers, split on purpose
  set -- $rand
  [ "$(pixel "$1" "$2")" = '#000000' ] || fail "no border line at $1,$2"
  [ "$(pixel $(($1 - 1)) "$2")" != '#000000' ] || fail "a border line left of $1,$2"
done
for knopf in "632 160 33 17" "216 112 33 17" "768 232 17 25" "352 232 17 25"; do
  # shellcheck disable=SC2086 # a list of numbers, split on purpose
  set -- $knopf
  [ "$(pixel $(($1 + $3 / 2)) $(($2 - 1)))" = "$leer" ] || fail "something above the control at $1,$2"
  [ "$(pixel $(($1 + $3)) $(($2 + $4 / 2)))" = "$leer" ] || fail "something right of the control at $1,$2"
  [ "$(ausschnitt "$1" "$2" "$3" "$4")" != "$(ausschnitt 20 280 "$3" "$4")" ] || fail "no control at $1,$2"
done
zahl0=$(ausschnitt 721 233 47 23)
[ "$leer" != "$GELB" ] || fail "cell not empty at start"

# Left click lays a yellow stone and changes the count label; right click marks it.
klick "$(zx 0 0 0)" "$(zy 0 0 0)" 1
bild
[ "$(pixel "$(zx 0 0 0)" "$(zy 0 0 0)")" = "$GELB" ] || fail "left click laid no yellow stone"
[ "$(ausschnitt 721 233 47 23)" != "$zahl0" ] || fail "count label did not change"
klick "$(zx 0 0 0)" "$(zy 0 0 0)" 3
bild
awk -v h="$(helligkeit 675 67 11 11)" 'BEGIN { exit !(h < 0.6) }' || fail "right click shows no X"

# A quick double click lays and removes again.
xdotool mousemove $((wx + $(zx 0 0 2))) $((wy + $(zy 0 0 2))) sleep 0.05 click --repeat 2 --delay 60 1
# A Ctrl sweep over row 1 lays five stones, a Shift sweep marks two of them.
xdotool keydown ctrl
for c in 0 1 2 3 4; do zeige "$(zx 0 1 $c)" "$(zy 0 1 $c)"; sleep 0.05; done
zeige $(($(zx 0 1 4) + 3)) "$(zy 0 1 4)"
xdotool keyup ctrl
xdotool keydown shift
for c in 1 2; do zeige "$(zx 0 1 $c)" "$(zy 0 1 $c)"; sleep 0.05; done
xdotool keyup shift
bild
[ "$(pixel "$(zx 0 0 2)" "$(zy 0 0 2)")" = "$leer" ] || fail "double click left a stone"
for c in 0 1 2 3 4; do
  [ "$(pixel $(($(zx 0 1 $c) - 6)) $(($(zy 0 1 $c) - 6)))" = "$GELB" ] || fail "Ctrl sweep missed column $c"
done
awk -v h="$(helligkeit $(($(zx 0 1 1) - 5)) $(($(zy 0 1 1) - 5)) 11 11)" 'BEGIN { exit !(h < 0.6) }' || fail "Shift sweep did not mark"

# A Ctrl sweep with the left button held: the press lays the first stone, the moves the next two.
zeige "$(zx 3 9 0)" "$(zy 3 9 0)"
sleep 0.05
xdotool keydown ctrl
xdotool mousedown 1
for c in 1 2; do zeige "$(zx 3 9 $c)" "$(zy 3 9 $c)"; sleep 0.05; done
xdotool mouseup 1
xdotool keyup ctrl
bild
for c in 0 1 2; do
  [ "$(pixel "$(zx 3 9 $c)" "$(zy 3 9 $c)")" = "$GELB" ] || fail "sweep with the button held missed column $c"
done

# A stone of field 1, marked: Backspace in field 0 must leave it.
klick "$(zx 1 0 0)" "$(zy 1 0 0)" 1
klick "$(zx 1 0 0)" "$(zy 1 0 0)" 3
klick "$(zx 0 5 5)" "$(zy 0 5 5)" 3
xdotool key BackSpace
bild
for c in 1 2; do
  [ "$(pixel $(($(zx 0 1 $c) - 6)) $(($(zy 0 1 $c) - 6)))" = "$leer" ] || fail "Backspace left marked stone $c"
done
[ "$(pixel "$(zx 0 0 0)" "$(zy 0 0 0)")" = "$leer" ] || fail "Backspace left marked stone 0"
[ "$(pixel $(($(zx 1 0 0) - 6)) $(($(zy 1 0 0) - 6)))" = "$GELB" ] || fail "Backspace reached field 1"

# Field 2 holds a stone at position 3: the up arrow lays at 4, above the highest stone, not in the gap
# at 1; the down arrow takes the highest stone, twice.
klick "$(zx 2 0 2)" "$(zy 2 0 2)" 1
klick 360 238 1
bild
[ "$(pixel "$(zx 2 0 3)" "$(zy 2 0 3)")" = "$GELB" ] || fail "up arrow laid nothing at position 4"
[ "$(pixel "$(zx 2 0 0)" "$(zy 2 0 0)")" = "$leer" ] || fail "up arrow filled the gap at position 1"
klick 360 251 1
klick 360 251 1
bild
for c in 2 3; do
  [ "$(pixel "$(zx 2 0 $c)" "$(zy 2 0 $c)")" = "$leer" ] || fail "down arrow left position $((c + 1))"
done

kill "$app_pid"
echo "e2e klick: ok"
