#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The frame worked through the accessibility bus: a private session bus with the AT-SPI bus on it,
# the program on it, and a script that finds a cell by name and does its actions.
set -euo pipefail
[ -n "${ZUGANG_SITZUNG:-}" ] || exec env ZUGANG_SITZUNG=1 dbus-run-session -- "$0" "$@"
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

x_starten
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
programm_starten env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1"

/usr/bin/python3 "$(dirname "$0")/zugang.py" || { cat "$tmp/stderr" >&2; fail "worked through the accessibility bus"; }
bild
[ "$(pixel $((672 + 16 * 4 + 3)) 67)" = '#FFFF00' ] || fail "no yellow stone at position 5 of field 1"
awk -v h="$(helligkeit $((672 + 16 * 4 + 3)) 67 11 11)" 'BEGIN { exit !(h < 0.6) }' || fail "the stone shows no X"
kill "$app_pid"
echo "e2e zugang: ok"
