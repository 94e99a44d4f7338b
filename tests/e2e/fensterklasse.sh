#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry names the class of the real main window, so that docks and task switchers show
# the program's own name and icon for it.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

eintrag="$(dirname "$0")/../../packaging/org.example.Steinrahmen.desktop.in"
soll=$(sed -n 's/^StartupWMClass=//p' "$eintrag")
[ -n "$soll" ] || fail "the desktop entry has no StartupWMClass"

x_starten
programm_starten "$1"
klasse=$(xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", "\([^"]*\)"$/\2/p')
[ "$klasse" = "$soll" ] || fail "the window's class is '$klasse', the desktop entry says '$soll'"

kill "$app_pid"
echo "e2e fensterklasse: ok"
