#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The program under LANGUAGE=en and LANGUAGE=ar: the count dialog's words on the screen, read back
# by OCR, and a cell's name on the accessibility bus are in that language. In English, with a
# bundle waiting and a number typed into the open dialog, Arabic is chosen in the bar with real
# clicks: a screen reader is told the cells' new names, the button goes on blinking, the stone in
# field 1 completes the bundle and OK applies what was typed.
set -euo pipefail
[ -n "${ZUGANG_SITZUNG:-}" ] || exec env ZUGANG_SITZUNG=1 dbus-run-session -- "$0" "$@"
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

GELB='#FFFF00'
sprache() { PROGRAMM_PID=$app_pid /usr/bin/python3 "$(dirname "$0")/sprache.py" "$@" || { cat "$tmp/stderr" >&2; fail "sprache.py $1"; }; }
# The face of the bundle button of field 0, as blinken.sh samples it.
knopf() { import -window "$win" -crop 33x17+632+$((160 + leiste)) +repage rgb:- | md5sum | cut -c1-8; }

x_starten
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)

for s in ar en; do
  programm_starten env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE=$s "$1"
  # The count of field 0 opens the dialog.
  klick 744 244
  sprache dialog $s "$tmp/s.png"
  if [ $s = ar ]; then
    # Gone, with its window, before the next starts and is looked for.
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
  fi
done

# 7 in the dialog's second row; ten marked stones in row 0 of field 0, and the bundle waits.
read -r x y <<<"$(sprache eintrag 1)"
xdotool mousemove "$x" "$y" sleep 0.05 click 1 sleep 0.1 type 7
for c in $(seq 0 9); do
  klick $((672 + 16 * c + 8)) 72
  klick $((672 + 16 * c + 8)) 72 3
done
klick 648 168
# Arabic's entry in the menu: German comes first, then the languages in po/LINGUAS's order.
ar=$(grep -v '^#' "$(dirname "$0")/../../po/LINGUAS" | grep -n -x ar | cut -d: -f1)
sprache wechsel "$ar" 7
# Still blinking: the face changes within a blink and a half.
# shellcheck disable=SC2034 # read in the eval below
gesicht=$(knopf)
warte_bis 1.5 eval '[ "$(knopf)" != "$gesicht" ]' || fail "the bundle button no longer blinks after the change of language"
# A cell of field 1 beside the dialog.
klick $((464 + 16 * 9 + 8)) 72
bild
[ "$(pixel 680 72)" = "$(pixel 680 $((72 + 16 * 5)))" ] || fail "the bundle did not complete: field 0 kept its marked stones"
[ "$(pixel $((464 + 16 * 9 + 8)) 72)" = "$GELB" ] || fail "field 1 has no stone"
# OK, by Enter in the dialog, raises the emptied field 0 by the 7 typed.
xdotool mousemove "$x" "$y" sleep 0.05 click 1 sleep 0.1 key Return
warte_bis 5 eval 'bild_jetzt; [ "$(pixel $((672 + 16 * 6 + 8)) 72)" = "$GELB" ]' || fail "OK did not lay the 7 stones typed"
[ "$(pixel $((672 + 16 * 7 + 8)) 72)" != "$GELB" ] || fail "OK laid more than 7 stones"
kill "$app_pid"
echo "e2e sprache: ok"
