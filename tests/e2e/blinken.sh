#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# A bundle in the real window: its button blinks at 500 ms until the stone in the next field is laid.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

x_starten
programm_starten "$1"

# Ten marked stones in row 0 of field 0, by a Ctrl sweep and a Shift sweep.
for taste in ctrl shift; do
  xdotool keydown "$taste"
  for c in $(seq 0 9); do zeige $((672 + 16 * c + 8)) 72; sleep 0.03; done
  zeige 660 20
  xdotool keyup "$taste"
done
klick 648 168

# Samples of the button's face with their times; the face alternates between two looks.
knopf() { import -window "$win" -crop 33x17+632+160 +repage rgb:- | md5sum | cut -c1-8; }
ende=$(( $(date +%s%N) / 1000000 + 2600 ))
: > "$tmp/proben"
while [ $(( $(date +%s%N) / 1000000 )) -lt "$ende" ]; do
  echo "$(( $(date +%s%N) / 1000000 )) $(knopf)" >> "$tmp/proben"
done
# Times between changes of the face: every full gap must be about 500 ms.
awk 'NR > 1 && $2 != last { if (t) print $1 - t; t = $1 } { last = $2 }' "$tmp/proben" > "$tmp/abstaende"
n=$(wc -l < "$tmp/abstaende")
[ "$n" -ge 3 ] || fail "the button changed only $((n + 1)) times in 2.6 s"
awk '{ if ($1 < 300 || $1 > 700) { print "gap " $1 " ms"; bad = 1 } } END { exit bad }' "$tmp/abstaende" \
  || fail "the button does not blink at 500 ms: $(tr '\n' ' ' < "$tmp/abstaende")"

# One stone in field 1 completes the bundle: field 0 empties, the arrow stays.
klick $((464 + 8)) 72
gezeigt=$(knopf)
sleep 1.2
[ "$(knopf)" = "$gezeigt" ] || fail "the button still blinks after the bundle"
bild
[ "$(pixel 680 72)" != '#FFFF00' ] || fail "field 0 kept its marked stones"
[ "$(pixel 472 72)" = '#FFFF00' ] || fail "field 1 has no stone"
kill "$app_pid"
echo "e2e blinken: ok"
