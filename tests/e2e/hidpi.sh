#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# At a scale factor of 2 the window is twice the size, every control in proportion and drawn sharp.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

x_starten 2048x1280
export QT_SCALE_FACTOR=2
programm_starten "$1"
[ "${ww}x$wh" = "1762x636" ] || fail "window is ${ww}x$wh device pixels, not 1762x636"

# Stein_0 (672, 64) and Stein_1 at twice their places; a left click and a right click there.
klick $((2 * 680)) $((2 * 72)) 1
klick $((2 * 696)) $((2 * 72)) 1
klick $((2 * 696)) $((2 * 72)) 3
bild
[ "$(pixel $((2 * 676)) $((2 * 68)))" = '#FFFF00' ] || fail "no yellow stone at twice the place of Stein_0"

# A line across empty cells of row 5 holds nothing but fill and border: no blurred in-between shades.
farben=$(convert "$tmp/s.png" -crop "$((2 * 160))x1+$((wx + 2 * 672))+$((wy + 2 * 150))" -depth 8 -unique-colors txt:- \
         | grep -c '#[0-9A-F]\{6\}')
[ "$farben" -eq 2 ] || fail "the cell borders are not sharp: $farben colours along one line"
# Each border is two device pixels wide: one logical pixel in proportion.
dunkel=$(convert "$tmp/s.png" -crop "$((2 * 160))x1+$((wx + 2 * 672))+$((wy + 2 * 150))" -depth 8 txt:- \
         | grep -c '#000000')
[ "$dunkel" -eq 20 ] || fail "$dunkel border pixels along one line, expected 20 (10 borders of 2)"
# The "X" of the marked stone is drawn inside its cell.
awk -v h="$(helligkeit $((2 * 690)) $((2 * 66)) 20 20)" 'BEGIN { exit !(h < 0.6) }' || fail "no X on the marked stone"
kill "$app_pid"
echo "e2e hidpi: ok"
