# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the project's scripts: sourced, not run.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Packages every build needs.
# shellcheck disable=SC2034 # for the scripts that source this
PAKETE_BAU=(cmake ninja-build g++ qt6-base-dev libgl-dev libboost-dev libqrcodegencpp-dev pkgconf gettext fonts-liberation2
  fonts-dejavu-core qt6-translations-l10n)

# Installs those of the given Debian packages that are missing, and nothing when none is.
pakete_sicherstellen() {
  local fehlt=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || fehlt+=("$p")
  done
  [ ${#fehlt[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing the missing Debian packages: ${fehlt[*]}" >&2
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${fehlt[@]}" >/dev/null
}

# Configures and builds with the preset $1 of CMakePresets.json, with further cmake arguments;
# an unchanged tree builds nothing. Every flag stands in the presets.
bauen() {
  local preset=$1
  shift
  (cd "$top" && cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset")
}

# The node packages of the page's tests and of the linter, from the committed lock file; none when
# they are in place already.
node_pakete() {
  # npm's own copy in node_modules is written in another form, so the installed lock file is kept beside it.
  if ! cmp -s "$top/package-lock.json" "$top/node_modules/.steinrahmen-lock.json" 2>/dev/null; then
    (cd "$top" && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.steinrahmen-lock.json)
  fi
}

# Installs the node packages from the committed lock file, which the page's build (for its QR code's
# library), its tests and its benchmark need, and builds the page with the web preset, with further
# cmake arguments.
web_vorbereiten() {
  # The page's tests run in chromium (most pages in its headless shell), firefox-esr and WebKitGTK
  # (MiniBrowser under Xvfb, focused with xdotool), what a screen reader hears read from a private
  # accessibility bus (D-Bus, AT-SPI and pyatspi), and the share panel's QR code read by zbarimg;
  # emscripten's JavaScript build needs Debian's acorn, and esbuild minifies the page's scripts.
  pakete_sicherstellen cmake ninja-build emscripten libboost-dev gettext node-acorn esbuild chromium chromium-headless-shell \
    firefox-esr webkit2gtk-driver xvfb xdotool nodejs python3 dbus at-spi2-core python3-pyatspi zbar-tools
  command -v npm >/dev/null || pakete_sicherstellen npm
  # The page bundles the QR code's library from the node packages: they come first.
  node_pakete
  bauen web "$@"
}
