#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the main window ends the program at once with status 0, also while a move is pending,
# while the count dialog is open, and while both are.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

x_starten

# An unbundle from field 1 into field 0 is left pending.
bewegung() {
  klick 472 72 1
  klick 472 72 3
  klick 648 120
}
dialog() {
  klick 744 244
  timeout 10 xdotool search --sync --onlyvisible --name '^Verändern$' >/dev/null || fail "no dialog"
}

sichtbar() { xwininfo -id "$win" 2>/dev/null | grep -q 'IsViewable'; }

for fall in bewegung dialog beides; do
  programm_starten "$1"
  case $fall in
    bewegung) bewegung ;;
    dialog) dialog ;;
    beides) bewegung; dialog ;;
  esac
  # For the picture on failure; the dialog's text cursor blinks, so the screen never settles.
  bild_jetzt
  # Without a window manager, Xvfb sometimes drops a close request that comes soon after the window
  # mapped, for any Qt window: ask again until the window goes, as a user clicks again.
  genommen=0
  for versuch in $(seq 10); do
    "$(dirname "$0")/schliessen.py" "$win" 2>/dev/null || true
    if warte_bis 0.5 eval '! sichtbar'; then genommen=$versuch; break; fi
  done
  [ "$genommen" -gt 0 ] || fail "$fall: the window stayed open after 10 close requests"
  # From the close that took, the program has a second to end.
  warte_bis 1 eval '! kill -0 "$app_pid" 2>/dev/null' || fail "$fall: still running a second after closing"
  status=0
  wait "$app_pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$tmp/stderr" >&2; fail "$fall: exit status $status"; }
  if xdotool search --name 'steinrahmen\.example|^Verändern$' >/dev/null 2>&1; then
    fail "$fall: a window is left behind"
  fi
  echo "$fall: closed with status 0 (close request $genommen)"
done
echo "e2e beenden: ok"
