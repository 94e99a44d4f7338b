#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Sweeps after the count dialog: once it has been opened and closed, by OK, by Enter or by Escape,
# a Ctrl sweep still lays and a Shift sweep still marks exactly the cells entered.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

GELB='#FFFF00'
# Centre of column c, row r of the leftmost field, in client coordinates.
zx() { echo $((48 + 16 * $1 + 8)); }
zy() { echo $((64 + 16 * $1 + 8)); }
markiert() { awk -v h="$(helligkeit $(($(zx "$1") - 5)) $(($(zy "$2") - 5)) 11 11)" 'BEGIN { exit !(h < 0.6) }'; }
kinder() { xwininfo -children -id "$win" | awk '/child(ren)?[:.]/{print $1; exit}'; }

x_starten
programm_starten "$1"
[ "$(kinder)" = 0 ] || fail "the main window has native child windows at start-up"

zeile=0
for weg in OK Enter Escape; do
  klick 744 244
  dlg=$(timeout 10 xdotool search --sync --onlyvisible --name '^Verändern$' | head -n1) || fail "no dialog ($weg)"
  read -r dx dy _ _ <<<"$(geometrie "$dlg")"
  case $weg in
    OK) xdotool mousemove $((dx + 84)) $((dy + 140)) sleep 0.05 click 1 ;;
    Enter) xdotool mousemove $((dx + 100)) $((dy + 10)) windowfocus --sync "$dlg" key Return ;;
    Escape) xdotool mousemove $((dx + 100)) $((dy + 10)) windowfocus --sync "$dlg" key Escape ;;
  esac
  for _ in $(seq 50); do xdotool search --onlyvisible --name '^Verändern$' >/dev/null || break; sleep 0.1; done
  xdotool search --onlyvisible --name '^Verändern$' >/dev/null && fail "dialog still open after $weg"
  [ "$(kinder)" = 0 ] || fail "the main window has $(kinder) native child windows after $weg"

  # Ctrl over columns 0..2, then Shift over columns 1 and 2; the pointer starts outside the field.
  zeige 20 $(($(zy $zeile)))
  sleep 0.1
  xdotool keydown ctrl
  for c in 0 1 2; do zeige "$(zx $c)" "$(zy $zeile)"; sleep 0.05; done
  zeige 20 "$(zy $zeile)"
  xdotool keyup ctrl
  sleep 0.1
  xdotool keydown shift
  for c in 1 2; do zeige "$(zx $c)" "$(zy $zeile)"; sleep 0.05; done
  zeige 20 "$(zy $zeile)"
  xdotool keyup shift
  bild
  for c in 0 1 2; do
    [ "$(pixel $(($(zx $c) - 6)) $(($(zy $zeile) - 6)))" = "$GELB" ] || fail "after $weg: Ctrl sweep laid no stone in column $c"
  done
  [ "$(pixel "$(zx 3)" "$(zy $zeile)")" != "$GELB" ] || fail "after $weg: a stone in column 3, never entered"
  markiert 0 $zeile && fail "after $weg: column 0 marked, never entered with Shift"
  for c in 1 2; do markiert $c $zeile || fail "after $weg: Shift sweep did not mark column $c"; done
  zeile=$((zeile + 2))
done

kill "$app_pid"
echo "e2e sweepnachdialog: ok"
