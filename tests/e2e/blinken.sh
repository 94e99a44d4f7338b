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

# Samples of the button's face, each with the times it began and ended; the face alternates between
# two looks. A sample takes a screenshot, which takes longer the busier the machine is.
knopf() { import -window "$win" -crop 33x17+632+$((160 + leiste)) +repage rgb:- | md5sum | cut -c1-8; }
# Milliseconds since the samples began: numbers small enough for awk to print whole.
beginn=$(date +%s%N)
jetzt() { echo $(( ($(date +%s%N) - beginn) / 1000000 )); }
ende=2600
: > "$tmp/proben"
while [ "$(jetzt)" -lt "$ende" ]; do
  vor=$(jetzt)
  gesicht=$(knopf)
  echo "$vor $(jetzt) $gesicht" >> "$tmp/proben"
done
# Each change of the face came after the last sample with the old face began and before the first
# with the new one ended: its time is the middle of the two.
awk 'NR > 1 && $3 != last { print (vor + $2) / 2 } { last = $3; vor = $1 }' "$tmp/proben" > "$tmp/wechsel"
n=$(wc -l < "$tmp/wechsel")
[ "$n" -ge 4 ] || fail "the button changed only $n times in 2.6 s"
# The changes come every 500 ms: their mean gap closely, and each gap loosely, since each change is
# timed only to within the samples around it.
awk 'NR == 1 { erste = $1 } NR > 1 { g = $1 - t; printf "%d ", g; if (g < 150 || g > 850) bad = 1 } { t = $1 }
     END { m = (t - erste) / (NR - 1); printf "(mean %d ms)\n", m; exit bad || m < 400 || m > 600 }' "$tmp/wechsel" > "$tmp/abstaende" \
  || fail "the button does not blink at 500 ms: gaps $(cat "$tmp/abstaende")"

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
