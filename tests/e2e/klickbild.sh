#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# A child who only clicks sees the window as it always was: the clicks of the README's screenshot give
# that screenshot again, pixel for pixel, with no focus frame anywhere.
set -euo pipefail
# shellcheck source=x11.sh
source "$(dirname "$0")/x11.sh"

x_starten
programm_starten "$1"
zelle() { klick $((672 - 208 * $1 + 16 * ($2 % 10) + 8)) $((64 + 16 * ($2 / 10) + 8)) "${3:-1}"; }

# The same clicks as scripts/screenshot.
for p in 0 1 2 3 4 5 6; do zelle 0 $p; done
zelle 0 6 3
klick 432 40
for p in 0 1 2; do zelle 1 $p; done
klick 448 40
zelle 2 0
zeige 10 300
bild
import -window "$win" "$tmp/fenster.png"
anders=$(compare -metric AE "$tmp/fenster.png" "$(dirname "$0")/../../docs/steinrahmen.png" null: 2>&1) || true
[ "$anders" = "0" ] || fail "$anders pixels differ from docs/steinrahmen.png"

kill "$app_pid"
echo "e2e klickbild: ok"
