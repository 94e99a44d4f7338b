#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The frame grown to a projector's 1920 x 1080: it scales and stays seamless, clicks hit their
# cells, and back at the start size every pixel is as it was.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

x_starten 2048x1400
programm_starten "$1"
start=$(import -window "$win" rgb:- | md5sum | cut -c1-32)

groesse() {
  rahmen_groesse "$1" "$2"
  bild
}

groesse 1920 1080
# s = min(1920 / 881, 1080 / 318), the frame centred: the place of a point of the start layout.
read -r s oy <<<"$(awk 'BEGIN { s = 1920 / 881; printf "%.6f %.6f", s, (1080 - s * 318) / 2 }')"
sx() { awk -v s="$s" -v v="$1" 'BEGIN { printf "%d", s * v + 0.5 }'; }
sy() { awk -v s="$s" -v o="$oy" -v v="$1" 'BEGIN { printf "%d", o + s * v + 0.5 }'; }

bild
# A line across field 0 through the middle of row 4, from just left of it to just right of it (where
# the window's ground has the empty cells' colour): nothing but the border colour and the cell colour,
# eleven borders of one width, and ten cells of nearly one width.
links=$(( $(sx 672) - 4 )); breite=$(( $(sx 833) - links + 4 )); zeile=$(sy $((64 + 16 * 4 + 8)))
convert "$tmp/s.png" -crop "${breite}x1+$((wx + links))+$((wy + zeile))" -depth 8 txt:- \
  | grep -o '#[0-9A-F]\{6\}' | tail -n +2 > "$tmp/linie" || true
[ "$(sort -u "$tmp/linie" | wc -l)" -eq 2 ] || fail "$(sort -u "$tmp/linie" | wc -l) colours along a line across the grid"
grep -q '^#000000$' "$tmp/linie" || fail "no border colour along the line"
awk '{ if ($1 != last && NR > 1) { print (last == "#000000" ? "R" : "Z"), n; n = 0 } last = $1; n++ }
     END { print (last == "#000000" ? "R" : "Z"), n }' "$tmp/linie" | sed '1d;$d' > "$tmp/laeufe"
[ "$(grep -c '^R' "$tmp/laeufe")" -eq 11 ] || fail "not 11 borders across the field: $(tr '\n' ' ' < "$tmp/laeufe")"
[ "$(grep '^R' "$tmp/laeufe" | sort -u | wc -l)" -eq 1 ] || fail "borders of different widths: $(tr '\n' ' ' < "$tmp/laeufe")"
grep '^Z' "$tmp/laeufe" | awk '{ if (!min || $2 < min) min = $2; if ($2 > max) max = $2 }
  END { exit !(max - min <= 1) }' || fail "cells of different widths: $(tr '\n' ' ' < "$tmp/laeufe")"

# A click on cell 34 of field 2 (row 3, column 3) lays its stone there, and nowhere else around it.
klick "$(sx $((464 - 208 + 16 * 3 + 8)))" "$(sy $((64 + 16 * 3 + 8)))"
bild
[ "$(pixel "$(sx $((464 - 208 + 16 * 3 + 8)))" "$(sy $((64 + 16 * 3 + 8)))")" = '#FFFF00' ] || fail "no stone where the click was"
for nachbar in "2 3" "4 3" "3 2" "3 4"; do
  # shellcheck disable=SC2086 # a list of numbers, split on purpose
  set -- $nachbar
  [ "$(pixel "$(sx $((464 - 208 + 16 * $1 + 8)))" "$(sy $((64 + 16 * $2 + 8)))")" != '#FFFF00' ] \
    || fail "a stone in the neighbour at column $1, row $2"
done
# The same click takes it away again, so that the frame is as at start-up.
klick "$(sx $((464 - 208 + 16 * 3 + 8)))" "$(sy $((64 + 16 * 3 + 8)))"

groesse 881 318
zeige 5 5
bild
[ "$(import -window "$win" rgb:- | md5sum | cut -c1-32)" = "$start" ] || { bild; fail "back at 881x318 the window looks different"; }
kill "$app_pid"
echo "e2e tafel: ok"
