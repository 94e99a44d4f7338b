#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks the files a desktop expects, with both validators.
set -euo pipefail
build=$1
id=org.example.Steinrahmen
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/steinrahmen share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/doc/steinrahmen/copyright \
         share/doc/steinrahmen/changelog.gz share/man/man1/steinrahmen.1.gz share/man/de/man1/steinrahmen.1.gz; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done
for s in 16 22 24 32 48 64 128 256; do
  f=$prefix/share/icons/hicolor/${s}x$s/apps/$id.png
  [ -f "$f" ] || fail "missing ${s}x$s icon"
  [ "$(identify -format '%wx%h' "$f")" = "${s}x$s" ] || fail "${s}x$s icon has the wrong size"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fail "metainfo does not launch $id.desktop"
desktop-file-validate "$prefix/share/applications/$id.desktop"
# Not even an info-level hint; the one pedantic hint (capitals in the id) is kept on purpose.
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" | tee "$prefix/validate"
grep -q 'Validation was successful' "$prefix/validate" || fail "metainfo does not validate"
grep -Eq 'infos|warnings|errors' "$prefix/validate" && fail "metainfo has hints"
# Every language the program speaks names, sums up and describes it in the desktop entry and the
# metainfo too.
while read -r code; do
  case $code in ''|'#'*) continue ;; esac
  for feld in "GenericName[$code]=" "Comment[$code]=" "Keywords[$code]="; do
    grep -qF "$feld" "$prefix/share/applications/$id.desktop" || fail "the desktop entry lacks $feld"
  done
  for element in summary p caption; do
    grep -q "<$element xml:lang=\"$code\">" "$prefix/share/metainfo/$id.metainfo.xml" \
      || fail "the metainfo lacks its $element in $code"
  done
done <"$(dirname "$0")/../../po/LINGUAS"
# Both manual pages render without a warning.
for m in man1 de/man1; do
  warnungen=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
              "$prefix/share/man/$m/steinrahmen.1.gz" 2>&1 >/dev/null)
  [ -z "$warnungen" ] || fail "manual page $m: $warnungen"
done
# The German page's usage section is the model's help, to its last part.
deutsch=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$prefix/share/man/de/man1/steinrahmen.1.gz" 2>/dev/null)
grep -q '@BEDIENUNG@' <<<"$deutsch" && fail "the German manual page kept its template's marker"
sed -n '/^BEDIENUNG/,/^DATEIEN/p' <<<"$deutsch" | grep -q '^   Teilen und neu anfangen' \
  || fail "the German manual page's usage section lacks the help's last part"
grep -q GPL-3.0-or-later "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo names no licence"
echo "install: ok"
