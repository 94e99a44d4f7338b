#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Keys held on a cell through the X server's own repeat (after 660 ms, 25 a second), with short and
# long pauses between the holds: Space, Enter and the menu key each act once a hold, however many
# repeats it brought; a held Ctrl+Right walks on and lays a stone in each cell it enters.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

GELB='#FFFF00'
LEER='#EFEFEF'
SCHWARZ='#000000'

# Holds key $1 on the screen's pixel x $2, y $3 (client coordinates) for each pair of seconds that
# follows (hold, pause), and checks that the pixel, read in each pause, alternates between $4 and $5,
# starting with $4.
halten() {
  local taste=$1 x=$2 y=$3 erst=$4 dann=$5 n=0 zeilen h p farbe soll
  shift 5
  zeilen=$("$(dirname "$0")/halten.py" "$taste" $((wx + x)) $((wy + y)) "$@") || fail "$taste: the holds were not made"
  while read -r h p farbe; do
    soll=$erst
    [ $((n % 2)) -eq 0 ] || soll=$dann
    [ "$farbe" = "$soll" ] || fail "$taste, hold $((n + 1)) of ${h} s: $farbe, not $soll"$'\n'"$zeilen"
    n=$((n + 1))
  done <<<"$zeilen"
  [ "$n" -eq $(($# / 2)) ] || fail "$taste: $n holds of $(($# / 2)) read"
}

x_starten
programm_starten "$1"
xdotool windowfocus --sync "$win"

# The keyboard starts on the top-left cell of field 0. Each hold lays or takes its stone once.
halten space 675 67 "$GELB" "$LEER" 1.0 0.25 1.25 0.25 0.3 0.25 1.1 1.0 1.3 0.25 0.9 0.25
halten Return 675 67 "$GELB" "$LEER" 1.2 0.25 0.9 0.25
# A stone, then the menu key held marks and unmarks it, once a hold: the "X" at its middle.
xdotool key space
halten Menu 680 72 "$SCHWARZ" "$GELB" 1.1 0.25 1.0 0.25

# A held arrow walks on: Ctrl+Right held from the first cell lays a stone in each cell it enters,
# more than one.
xdotool keydown ctrl+Right sleep 1.2 keyup ctrl+Right
bild
for c in 1 2 3; do [ "$(pixel $((675 + 16 * c)) 67)" = "$GELB" ] || fail "a held Ctrl+Right laid no stone in column $c"; done

kill "$app_pid"
echo "e2e halten: ok"
