#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the main window ends the program at once with status 0, also while a move is pending,
# while the count dialog is open, and while both are.
set -euo pipefail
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

for fall in bewegung dialog beides; do
  programm_starten "$1"
  case $fall in
    bewegung) bewegung ;;
    dialog) dialog ;;
    beides) bewegung; dialog ;;
  esac
  bild
  "$(dirname "$0")/schliessen.py" "$win"
  for i in $(seq 20); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$app_pid" 2>/dev/null && fail "$fall: still running a second after closing"
  status=0
  wait "$app_pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$tmp/stderr" >&2; fail "$fall: exit status $status"; }
  if xdotool search --name 'steinrahmen\.example|^Verändern$' >/dev/null 2>&1; then
    fail "$fall: a window is left behind"
  fi
  echo "$fall: closed with status 0"
done
echo "e2e beenden: ok"
