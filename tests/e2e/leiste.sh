#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The bar in the real window, clicked where a screen reader says its buttons are: Teilen's QR code,
# read by a scanner from a screenshot, is the page's link with the board shown at that moment, a
# change while the panel is open included; without a page address the panel shows the code and
# where the address is set; Neu empties the frame and Zurück brings it back; a link given at the
# start that holds no board is said in the window.
set -euo pipefail
[ -n "${ZUGANG_SITZUNG:-}" ] || exec env ZUGANG_SITZUNG=1 dbus-run-session -- "$0" "$@"
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

GELB='#FFFF00'
ADRESSE=https://schule.example/steinrahmen/
QR='QR-Code des Links zu diesem Rahmen'
# Cell (field f, row r, column c): its centre relative to the frame.
zx() { echo $((672 - 208 * $1 + 16 * $3 + 8)); }
zy() { echo $((64 + 16 * $2 + 8)); }

ort() { /usr/bin/python3 "$(dirname "$0")/orte.py" "$@"; }
# A click in the middle of the control a screen reader names $1.
klick_auf() {
  local x y w h
  read -r x y w h <<<"$(ort "$1")" || fail "no control $1 on the screen"
  xdotool mousemove $((x + w / 2)) $((y + h / 2)) sleep 0.05 click 1
}
# What the QR code on the screen holds.
qr_lesen() {
  local x y w h
  read -r x y w h <<<"$(ort "$QR")" || fail "no QR code on the screen"
  bild
  convert "$tmp/s.png" -crop "${w}x$h+$x+$y" +repage "$tmp/qr.png"
  zbarimg -q --raw "$tmp/qr.png" 2>/dev/null || fail "no QR code read from the screenshot"
}
# The board's code, as Ctrl+C on the frame copies it.
code() {
  xdotool windowfocus --sync "$win" key ctrl+c
  warte_bis 5 eval '[ -n "$(xclip -o -selection clipboard 2>/dev/null)" ]' || fail "Ctrl+C copied nothing"
  xclip -o -selection clipboard
  # xclip stays to hold the empty clipboard: away from the output this function's caller reads.
  printf '' | xclip -selection clipboard >/dev/null 2>&1
}

x_starten 1600x900
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
mkdir -p "$tmp/xdg/steinrahmen" "$tmp/leer"
printf '[Seite]\nAdresse=%s\n' "$ADRESSE" >"$tmp/xdg/steinrahmen/steinrahmen.conf"

# With the address set: the QR code holds the link to the board, and follows a change.
programm_starten env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_DIRS="$tmp/xdg" "$1"
# The bar's buttons stand above the frame.
for knopf in Teilen Neu Hilfe; do
  read -r _ y _ h <<<"$(ort "$knopf")" || fail "no button $knopf on the screen"
  [ $((y + h)) -le "$wy" ] || fail "the button $knopf reaches into the frame, down to $((y + h)) below its top $wy"
done
klick "$(zx 0 0 0)" "$(zy 0 0 0)"
klick_auf Teilen
[ "$(qr_lesen)" = "$ADRESSE#$(code)" ] || fail "the QR code holds $(qr_lesen), not the link to the board"
klick "$(zx 1 0 0)" "$(zy 1 0 0)"
bild
[ "$(pixel "$(zx 1 0 0)" "$(zy 1 0 0)")" = "$GELB" ] || fail "the click with the panel open laid no stone"
[ "$(qr_lesen)" = "$ADRESSE#$(code)" ] || fail "after a change the QR code holds $(qr_lesen), not the board shown"
klick_auf 'Schließen'
ort --fehlt "$QR" || fail "the panel did not close"

# Neu empties the frame and offers Zurück, which brings the board back and goes.
klick_auf Neu
bild
for feld in 0 1; do
  [ "$(pixel "$(zx $feld 0 0)" "$(zy $feld 0 0)")" != "$GELB" ] || fail "Neu left the stone of field $feld"
done
klick_auf 'Zurück'
bild
for feld in 0 1; do
  [ "$(pixel "$(zx $feld 0 0)" "$(zy $feld 0 0)")" = "$GELB" ] || fail "Zurück did not bring back the stone of field $feld"
done
ort --fehlt 'Zurück' || fail "Zurück still shows with the board back"
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# Without an address, and started with a link whose board is cut short: the frame starts empty and
# says so in the window; the panel shows the board's code and where the address is set, and no QR code.
programm_starten env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_CONFIG_DIRS="$tmp/leer" "$1" "${ADRESSE}#1JoGSSSQC8STwA"
read -r x y w h <<<"$(ort 'Dieser Link ist nicht vollständig*')" || fail "the refused link is not said in the window"
bild
awk -v s="$(convert "$tmp/s.png" -crop "${w}x$h+$x+$y" -colorspace Gray -format '%[fx:standard_deviation]' info:)" \
  'BEGIN { exit !(s > 0.1) }' || fail "the notice of the refused link shows no text"
[ "$y" -lt "$wy" ] || fail "the notice at $x,$y ${w}x$h is not in the bar above the frame at $wx,$wy"
klick_auf Teilen
ort --fehlt "$QR" || fail "a QR code without a page address"
ort 'Einen Link und einen QR-Code zeigt der Steinrahmen*' >/dev/null || fail "the panel does not say where the address is set"
[ "$(ort --text 'Code dieses Rahmens*')" = "$(code)" ] || fail "the panel does not show the board's code"
kill "$app_pid"
echo "e2e leiste: ok"
