#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the files a desktop expects, with both validators.
set -euo pipefail
build=$1
id=org.example.Steinrahmen
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/steinrahmen share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg; do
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
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "install: ok"
