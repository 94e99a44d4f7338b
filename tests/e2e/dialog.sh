#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The count dialog in the real window: a click on a count label opens it, a number and Enter set the field.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

x_starten
programm_starten "$1"
klick 680 72
klick 744 244
dlg=$(timeout 10 xdotool search --sync --onlyvisible --name '^Verändern$' | head -n1) || fail "no dialog"
read -r dx dy dw dh <<<"$(geometrie "$dlg")"
[ "${dw}x$dh" = "212x168" ] || fail "dialog client area is not 212x168"
xprop -id "$win" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "the main window has no 32 x 32 icon"
xprop -id "$dlg" _NET_WM_ICON | grep -q 'not found' || fail "the dialog shows an icon"
xdotool mousemove $((dx + 100)) $((dy + 10))
# Keys go to the dialog once it has the focus, not after a guessed time.
xdotool windowfocus --sync "$dlg"
xdotool key ctrl+a
xdotool type 7
xdotool key Return
warte_bis 5 eval '! xdotool search --onlyvisible --name "^Verändern$" >/dev/null' || fail "dialog still open after Enter"
bild
for c in 0 6; do
  [ "$(pixel $((672 + 16 * c + 8)) 72)" = '#FFFF00' ] || fail "position $((c + 1)) has no stone"
done
[ "$(pixel $((672 + 16 * 7 + 8)) 72)" != '#FFFF00' ] || fail "position 8 has a stone"
kill "$app_pid"
echo "e2e dialog: ok"
