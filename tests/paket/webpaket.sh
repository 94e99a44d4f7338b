#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page's Debian package from the web build and checks it: for every architecture,
# with exactly the page's files (a file left over in the build's folder never gets in), the hosting
# examples, and not one error or warning from lintian.
# Usage: webpaket.sh BUILD-WEB
set -euo pipefail
build=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A stray file in the site's folder must not reach the package.
touch "$build/site/uebrig.txt"
trap 'rm -rf "$tmp" "$build/site/uebrig.txt"' EXIT
(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$tmp" >/dev/null)
deb=$(ls "$tmp"/steinrahmen-web_*_all.deb)
[ "$(dpkg-deb -f "$deb" Architecture)" = all ] || fail "the package is not for every architecture"
inhalt=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed -n 's|^\./usr/share/steinrahmen/web/||p' | grep -v '^$' | sort)
# Every file the worker names with its hash, however many stand on one line.
soll=$(grep -o "\['[^']*', 'sha256-" "$build/site/dienst.js" | sed "s/^\['\([^']*\)'.*/\1/" | grep -v '^\./$' | sort)
soll=$(printf '%s\ndienst.js\n' "$soll" | sort)
[ "$inhalt" = "$soll" ] || fail "the package's page differs from the site's files: $(diff <(echo "$soll") <(echo "$inhalt") | tr '\n' ' ')"
for f in examples/nginx.conf examples/nginx-brotli.conf examples/apache.conf examples/abbau/dienst.js copyright changelog.gz; do
  dpkg-deb -c "$deb" | grep "/usr/share/doc/steinrahmen-web/$f\$" >/dev/null || fail "the package lacks $f"
done
lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 \
  || { grep -v 'running with root privileges' "$tmp/lintian" >&2; fail "lintian finds errors or warnings"; }
echo "steinrahmen-web: $(wc -l <<<"$inhalt") files of the page, the hosting examples, lintian-clean"
