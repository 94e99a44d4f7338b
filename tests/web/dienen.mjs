// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The test's web server: a folder's static files on a free port of the loopback, with what a test
// needs to change about the serving: the network cut, and a script put first into the page. Like the
// hosting configurations, it asks every browser to check each file again (no-cache), and answers a
// check of an unchanged file with a short "not modified".

import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const arten = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// The path under which the script put first into the page is served.
const ERSTES_SKRIPT = '/.pruefung/erstes.js';

// Serves `ordner`; resolves to the server, whose fields a test may change at any time:
// - `anfragen`: every request made, as "GET /path"; `gesendet`: the path of every file sent whole;
// - `getrennt`: when true, every connection is dropped unanswered, as with no network;
// - `erstesSkript`: a script that every HTML page runs first, before its own scripts, or '' for none;
// - `fehlend`: paths answered with 404; `ersetzt`: paths answered with other content (a Map);
// - `typen`: paths answered under another content type (a Map);
// - `zurueckhalten`: { pfade, bis, angefangen }: those paths answered only once the promise `bis`
//   has settled; with `angefangen`, the first half of each is sent at once, as from a network that
//   stalls half-way;
// - `richtlinie`: a Content-Security-Policy sent with every HTML page beside the page's own, or '';
// - `isoliert`: every HTML page sent cross-origin isolated, whose timer tells microseconds apart.
// `neuerUrsprung()` resolves to the address of another origin, a port of its own, that serves the
// same, with the same fields; `schliessen()` ends them all.
export function dienen(ordner) {
  const bearbeiten = async (anfrage, antwort) => {
    const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
    server.anfragen.push(`${anfrage.method} ${pfad}`);
    if (server.getrennt) {
      anfrage.socket.destroy();
      return;
    }
    const halten = server.zurueckhalten?.pfade.includes(pfad) ? server.zurueckhalten : null;
    if (halten && !halten.angefangen) await halten.bis;
    if (server.fehlend.has(pfad)) {
      antwort.writeHead(404, { 'content-type': 'text/plain' });
      antwort.end('nicht gefunden');
      return;
    }
    if (pfad === ERSTES_SKRIPT) {
      antwort.writeHead(200, { 'content-type': arten['.js'], 'cache-control': 'no-store' });
      antwort.end(server.erstesSkript);
      return;
    }
    const datei = join(ordner, normalize(pfad.endsWith('/') ? `${pfad}index.html` : pfad));
    let inhalt;
    try {
      inhalt = server.ersetzt.get(pfad) ?? (await readFile(datei));
    } catch {
      antwort.writeHead(404, { 'content-type': 'text/plain' });
      antwort.end('nicht gefunden');
      return;
    }
    const art = server.typen.get(pfad) ?? arten[extname(datei)] ?? 'application/octet-stream';
    // A classic script before the page's first script runs before any of its modules.
    if (server.erstesSkript && art.startsWith('text/html'))
      inhalt = String(inhalt).replace('<script', `<script src="${ERSTES_SKRIPT}"></script>\n<script`);
    const etag = `"${createHash('sha256').update(inhalt).update(server.richtlinie).digest('base64url').slice(0, 16)}"`;
    const kopf = { 'content-type': art, 'cache-control': 'no-cache', etag };
    if (server.richtlinie && art.startsWith('text/html')) kopf['content-security-policy'] = server.richtlinie;
    if (server.isoliert && art.startsWith('text/html'))
      Object.assign(kopf, { 'cross-origin-opener-policy': 'same-origin', 'cross-origin-embedder-policy': 'require-corp' });
    if (!halten && anfrage.headers['if-none-match'] === etag) {
      antwort.writeHead(304, kopf);
      antwort.end();
      return;
    }
    server.gesendet.push(pfad);
    antwort.writeHead(200, kopf);
    if (halten?.angefangen) {
      const ganz = Buffer.from(inhalt);
      antwort.write(ganz.subarray(0, ganz.length >> 1));
      await halten.bis;
      antwort.end(ganz.subarray(ganz.length >> 1));
    } else antwort.end(inhalt);
  };
  const alle = [];
  const lauschen = () =>
    new Promise((resolve, reject) => {
      const s = createServer(bearbeiten);
      alle.push(s);
      s.on('error', reject);
      s.listen(0, '127.0.0.1', () => resolve({ s, adresse: `http://127.0.0.1:${s.address().port}/` }));
    });
  let server;
  return lauschen().then(({ s, adresse }) => {
    server = s;
    Object.assign(server, {
      anfragen: [], gesendet: [], getrennt: false, erstesSkript: '', fehlend: new Set(), ersetzt: new Map(), typen: new Map(), zurueckhalten: null, richtlinie: '', isoliert: false,
      neuerUrsprung: async () => (await lauschen()).adresse,
      schliessen: () => {
        for (const x of alle) {
          x.closeAllConnections();
          x.close();
        }
      },
    });
    return { server, adresse };
  });
}
