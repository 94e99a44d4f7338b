#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Under GNOME's dark style (Qt's GTK theme with Adwaita dark) the "X" of a marked yellow and of a
# marked blue stone, and of the chosen selector, can be seen, read from a screenshot.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

x_starten
programm_starten env QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark "$1"
bild
# Without the dark style this test would prove nothing.
awk -v h="$(helligkeit 2 2 20 20)" 'BEGIN { exit !(h < 0.3) }' || fail "the window is not dark: no dark style"

# How far the darkest or the lightest pixel inside the cell at x y stands from the cell's own colour,
# read just inside its border, in grey.
grau() { convert "$tmp/s.png" -crop "$3x$4+$((wx + $1))+$((wy + $2))" -colorspace Gray -format "%[fx:$5]" info:; }
abstand() {
  local grund
  grund=$(grau $(($1 + 1)) $(($2 + 1)) 1 1 r)
  grau $(($1 + 3)) $(($2 + 3)) 11 11 "max(abs(maxima.r - $grund), abs(minima.r - $grund))"
}

klick 680 72 1     # Stein_0, yellow
klick 680 72 3
klick 432 40       # blue
klick 696 72 1     # Stein_1, blue
klick 696 72 3
bild
[ "$(pixel 673 65)" = '#FFFF00' ] || fail "Stein_0 is not yellow"
for ort in "672 64 gelben" "688 64 blauen" "424 32 blauen Wahl"; do
  # shellcheck disable=SC2086 # a list of numbers, split on purpose
  set -- $ort
  awk -v a="$(abstand "$1" "$2")" 'BEGIN { exit !(a > 0.4) }' || fail "no X to be seen on the $3 ${4:-Stein}"
done

kill "$app_pid"
echo "e2e dunkel: ok"
