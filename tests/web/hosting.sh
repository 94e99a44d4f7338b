#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later
# Serves the built page with the README's nginx and Apache configurations (packaging/web/), each on a
# free port of the loopback, and checks what they send: every file of the page with its type, the
# page's own policy as a header with frame-ancestors 'none' added, nosniff, and no-cache; every text
# file and the model compressed, with brotli and with gzip, and a compressed file asked again answered
# with a short "not modified".
# Usage: hosting.sh SITE
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
pids=()
aufraeumen() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap aufraeumen EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The servers are started as root here and serve as another user, who may not read the checkout (a
# home directory, or a folder that mktemp made): they serve a copy that everyone may read.
site=$tmp/site
cp -r "$(realpath "$1")" "$site"
chmod -R a+rX "$tmp"

# The page's own policy from its <meta>, and the header's: the same, with framing forbidden.
meta=$(grep -A1 'http-equiv="Content-Security-Policy"' "$site/index.html" | sed -n 's/.*content="\([^"]*\)".*/\1/p')
[ -n "$meta" ] || fail "no policy in the page"
soll_csp="$meta; frame-ancestors 'none'"

frei() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
warte() { for _ in $(seq 600); do curl -s -o /dev/null "$1" && return 0; sleep 0.05; done; fail "$2 did not start"; }

# Header $2 of $1, without its line end; further arguments go to curl.
kopf() { curl -s -D - -o /dev/null "${@:3}" "$1" | tr -d '\r' | sed -n "s/^$2: //Ip" | head -n 1; }

# File $2 from $1, compressed as the browser accepts ($3): sent so, and the file itself once unpacked.
komprimiert() {
  local url=$1 datei=$2 art=$3
  local kodierung
  kodierung=$(kopf "$url" Content-Encoding -H "Accept-Encoding: $art, gzip")
  [ "$kodierung" = "$art" ] || fail "$url is sent as '$kodierung' to a browser that accepts $art"
  curl -s --compressed -H "Accept-Encoding: $art" "$url" | cmp -s - "$site/$datei" || fail "$url unpacks to other bytes ($art)"
  # Asked again as every start asks: with its ETag, or with its time where it has none.
  local etag frage
  etag=$(kopf "$url" ETag -H "Accept-Encoding: $art")
  if [ -n "$etag" ]; then frage="If-None-Match: $etag"; else frage="If-Modified-Since: $(kopf "$url" Last-Modified)"; fi
  [ "$(curl -s -o /dev/null -w '%{http_code}' -H "Accept-Encoding: $art" -H "$frage" "$url")" = 304 ] \
    || fail "$url ($art) asked again ($frage) is sent again whole"
}

pruefen() {
  local name=$1 basis=$2
  for datei in "" index.html seite.js start.js stil.css steinrahmen.js steinrahmen.wasm steinrahmen-js.js dienst.js manifest.webmanifest icon.svg icon-32.png en.json en.mo; do
    local url=$basis$datei
    local code
    code=$(curl -s -o /dev/null -w '%{http_code}' "$url")
    [ "$code" = 200 ] || fail "$name: $url answered $code"
    [ "$(kopf "$url" Content-Security-Policy)" = "$soll_csp" ] || fail "$name: $url: policy $(kopf "$url" Content-Security-Policy)"
    [ "$(kopf "$url" X-Content-Type-Options)" = nosniff ] || fail "$name: $url has no nosniff"
    [ "$(kopf "$url" Cache-Control)" = no-cache ] || fail "$name: $url: Cache-Control $(kopf "$url" Cache-Control)"
    local art soll
    art=$(kopf "$url" Content-Type)
    case "$datei" in
      "" | *.html) soll=text/html ;;
      *.js) soll=text/javascript ;;
      *.css) soll=text/css ;;
      *.wasm) soll=application/wasm ;;
      *.webmanifest) soll=application/manifest+json ;;
      *.json) soll=application/json ;;
      *.mo) soll=application/x-gettext-translation ;;
      *.svg) soll=image/svg+xml ;;
      *.png) soll=image/png ;;
    esac
    [ "${art%%;*}" = "$soll" ] || fail "$name: $url is sent as $art"
    if [ "$soll" = image/png ]; then
      [ -z "$(kopf "$url" Content-Encoding -H 'Accept-Encoding: br, gzip')" ] || fail "$name: $url, a PNG, is compressed again"
    else
      for kodierung in br gzip; do komprimiert "$url" "${datei:-index.html}" "$kodierung"; done
    fi
  done
  echo "$name: every file with its type, the policy with frame-ancestors 'none', nosniff and no-cache, compressed with brotli and gzip"
}

# nginx, with the snippet in a server block of its own.
port=$(frei)
sed "s|/usr/share/steinrahmen/web/|$site/|" "$top/packaging/web/nginx.conf" >"$tmp/steinrahmen.conf"
cat >"$tmp/nginx.conf" <<KONF
load_module /usr/lib/nginx/modules/ngx_http_brotli_filter_module.so;
daemon off;
pid $tmp/nginx.pid;
error_log $tmp/nginx.log;
events {}
http {
  access_log off;
  client_body_temp_path $tmp; proxy_temp_path $tmp; fastcgi_temp_path $tmp; uwsgi_temp_path $tmp; scgi_temp_path $tmp;
  server { listen 127.0.0.1:$port; include $tmp/steinrahmen.conf; include $top/packaging/web/nginx-brotli.conf; }
}
KONF
nginx -c "$tmp/nginx.conf" -e "$tmp/nginx.log" &
pids+=($!)
warte "http://127.0.0.1:$port/steinrahmen/" nginx
pruefen nginx "http://127.0.0.1:$port/steinrahmen/"

# Apache, with the file as a conf-available file, and only the modules it needs.
port=$(frei)
sed "s|/usr/share/steinrahmen/web|$site|g" "$top/packaging/web/apache.conf" >"$tmp/steinrahmen-apache.conf"
module=/usr/lib/apache2/modules
cat >"$tmp/apache.conf" <<KONF
ServerRoot $tmp
ServerName localhost
Listen 127.0.0.1:$port
PidFile $tmp/apache.pid
ErrorLog $tmp/apache.log
LoadModule mpm_event_module $module/mod_mpm_event.so
LoadModule authz_core_module $module/mod_authz_core.so
LoadModule alias_module $module/mod_alias.so
LoadModule mime_module $module/mod_mime.so
LoadModule headers_module $module/mod_headers.so
LoadModule dir_module $module/mod_dir.so
LoadModule filter_module $module/mod_filter.so
LoadModule deflate_module $module/mod_deflate.so
LoadModule brotli_module $module/mod_brotli.so
TypesConfig /etc/mime.types
DirectoryIndex index.html
Include $tmp/steinrahmen-apache.conf
KONF
# As root, Apache serves as nobody.
[ "$(id -u)" != 0 ] || printf 'User nobody\nGroup nogroup\n' >>"$tmp/apache.conf"
apache2 -X -f "$tmp/apache.conf" &
pids+=($!)
warte "http://127.0.0.1:$port/steinrahmen/" Apache
pruefen Apache "http://127.0.0.1:$port/steinrahmen/"
