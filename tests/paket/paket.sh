#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it with apt-get, starts the installed program, removes it again.
set -euo pipefail
build=$1
# shellcheck source=../e2e/x11.sh
source "$(dirname "$0")/../e2e/x11.sh"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paket" >/dev/null
deb=$(ls "$tmp"/paket/steinrahmen_*.deb)
abh=$(dpkg-deb -f "$deb" Depends)
for p in fonts-liberation2 fonts-dejavu-core qt6-translations-l10n libqt6widgets6 libqrcodegencpp1 libc6; do
  grep -q "$p" <<<"$abh" || fail "the package does not depend on $p: $abh"
done
# The web page is a package of its own, whatever the source tree holds.
if dpkg-deb -c "$deb" | grep '/usr/share/steinrahmen/web' >/dev/null; then fail "the program's package carries the web page"; fi
# What a distribution or a school's IT checks first: no error and no warning from lintian.
lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 \
  || { grep -v 'running with root privileges' "$tmp/lintian" >&2; fail "lintian finds errors or warnings"; }
# Installing it changes the machine: only where that is asked for, as CI does.
case "${STEINRAHMEN_PAKET_INSTALLIEREN:-${CI:-}}" in
  1 | true) ;;
  *)
    echo "package built; set STEINRAHMEN_PAKET_INSTALLIEREN=1 to install it on this machine: skipped"
    exit 77
    ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  echo "package built; installing it needs root: skipped"
  exit 77
fi
if dpkg-query -W -f='${Status}' steinrahmen 2>/dev/null | grep -q 'ok installed'; then
  echo "steinrahmen is installed on this machine already: not replacing it"
  exit 77
fi
entfernen() { apt-get remove -y -qq steinrahmen >/dev/null 2>&1 || true; aufraeumen; }
trap entfernen EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
[ -x /usr/bin/steinrahmen ] || fail "not installed as /usr/bin/steinrahmen"
x_starten
cd /
programm_starten /usr/bin/steinrahmen
echo "package: installed and started"
