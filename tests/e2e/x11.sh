# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for driving the real program in a private X server; sourced by the end-to-end tests.
# Coordinates passed to the helpers are relative to the frame's origin, below the bar.

# The program speaks German, the language of the tests' words, whatever the machine speaks; a test
# of another language starts it with its own.
export LANGUAGE=de

tmp=$(mktemp -d)
pids=()
# What the sourcing script had set up to run at exit runs too, after this.
x11_vorher=$(trap -p EXIT)
aufraeumen() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$tmp"
  if [ -n "$x11_vorher" ]; then
    # `trap -p` quotes the command for the shell: read back, it is the first word.
    eval "set -- ${x11_vorher#trap -- }"
    eval "$1"
  fi
}
trap aufraeumen EXIT

fail() { echo "FAIL: $*" >&2; [ -f "$tmp/s.png" ] && cp "$tmp/s.png" "${E2E_FEHLERBILD:-/tmp/e2e-fehler.png}"; exit 1; }

# Starts Xvfb on a free display at 96 DPI, of the given size or 1280x800, and exports DISPLAY. The
# server does not reset when its last client goes: a test that starts the program again, or a tool
# that connects just then, would meet a server that refuses it while it resets (seen on two busy cores).
x_starten() {
  : > "$tmp/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -dpi 96 -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  [ -s "$tmp/display" ] || fail "Xvfb did not start"
  DISPLAY=":$(head -n1 "$tmp/display")"
  export DISPLAY
}

# Client area of a window: prints its absolute x and y, its width and its height.
geometrie() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x = $NF} /Absolute upper-left Y/{y = $NF}
                           /^ *Width:/{w = $NF} /^ *Height:/{h = $NF} END {print x, y, w, h}'
}

# The frame's height at its start size, in device pixels: its 318 pixels at the scale factor.
rahmen_hoehe() { echo $((318 * ${QT_SCALE_FACTOR:-1})); }

# The frame's area of the main window: its absolute x and y, its width and its height. The bar
# stands above it across the window, as high as the window was taller than the frame at the start.
rahmen_geometrie() {
  local x y w h
  read -r x y w h <<<"$(geometrie "$win")"
  echo "$x" $((y + leiste)) "$w" $((h - leiste))
}

# Sizes the main window so that the frame's area is $1 x $2, and waits until it is; sets ww, wh.
rahmen_groesse() {
  xdotool windowsize "$win" "$1" $(($2 + leiste))
  for _ in $(seq 50); do
    read -r _ _ ww wh <<<"$(rahmen_geometrie)"
    [ "${ww}x$wh" = "$1x$2" ] && break
    sleep 0.1
  done
  [ "${ww}x$wh" = "$1x$2" ] || fail "the frame is ${ww}x$wh, not $1x$2"
}

# Starts the program and waits for its main window; sets app_pid, win, leiste (the bar's height),
# and wx, wy, ww, wh (the frame's area).
programm_starten() {
  QT_QPA_PLATFORM=xcb "$@" 2>"$tmp/stderr" &
  app_pid=$!
  pids+=("$app_pid")
  win=$(timeout 15 xdotool search --sync --onlyvisible --name 'steinrahmen\.example' | head -n1) || fail "no main window"
  local h
  read -r _ _ _ h <<<"$(geometrie "$win")"
  leiste=$((h - $(rahmen_hoehe)))
  [ "$leiste" -gt 0 ] || fail "no bar above the frame: the window is $h pixels high"
  # shellcheck disable=SC2034 # for the scripts that source this
  read -r wx wy ww wh <<<"$(rahmen_geometrie)"
  # Mapped is not yet painted: the first paint turns the black of the new window into the background.
  warte_bis 10 eval '[ "$(bild_jetzt; pixel 2 2)" != "#000000" ]' || fail "the main window was never painted"
}

# Runs a command every 50 ms until it succeeds, for at most $1 seconds (a fraction too); fails when
# time runs out.
warte_bis() {
  local grenze
  # %.0f, not %d: Debian's awk (mawk) prints no integer above 2^31 - 1 with %d, which cut every
  # wait to 2.1 s.
  grenze=$(($(date +%s%N) + $(awk -v s="$1" 'BEGIN { printf "%.0f", s * 1e9 }')))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt "$grenze" ] || return 1
    sleep 0.05
  done
}

klick() { xdotool mousemove $((wx + $1)) $((wy + $2)) sleep 0.05 click "${3:-1}"; }
zeige() { xdotool mousemove $((wx + $1)) $((wy + $2)); }

bild_jetzt() { import -window root "$tmp/s.png"; }
# A screenshot once the screen has settled after the last input: two in a row alike, within 5 s.
bild() {
  # shellcheck disable=SC2034 # both are read in the eval below
  local vorher jetzt=""
  bild_jetzt
  warte_bis 5 eval 'vorher=$(md5sum <"$tmp/s.png"); sleep 0.05; bild_jetzt; jetzt=$(md5sum <"$tmp/s.png"); [ "$jetzt" = "$vorher" ]' \
    || fail "the screen did not settle"
}

# Colour of one pixel as #RRGGBB, from the last screenshot.
pixel() {
  convert "$tmp/s.png" -crop "1x1+$((wx + $1))+$((wy + $2))" -depth 8 txt:- | tail -n1 | grep -o '#[0-9A-F]\{6\}'
}

# Mean brightness (0..1) of a rectangle x y w h of the last screenshot.
helligkeit() {
  convert "$tmp/s.png" -crop "$3x$4+$((wx + $1))+$((wy + $2))" -format '%[fx:mean]' info:
}

# Checksum of a rectangle of the last screenshot, to see whether it changed.
ausschnitt() {
  convert "$tmp/s.png" -crop "$3x$4+$((wx + $1))+$((wy + $2))" rgb:- | md5sum | cut -c1-32
}
