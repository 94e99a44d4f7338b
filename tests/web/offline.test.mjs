// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page with no network: after a first visit, a start with the network off works from the service
// worker's cache; a new version served later runs whole at the next start, never mixed with the old.

import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { setTimeout as warten } from 'node:timers/promises';

import { bereit, dienstSchreiben, fuerDieDatei, klick, seiteOeffnen, site, zeigtModell, zustand } from './hilfen.mjs';

// A copy of the site, which the test changes into a new version.
const ordner = mkdtempSync(join(tmpdir(), 'steinrahmen-offline-'));
cpSync(site, ordner, { recursive: true });
after(() => rmSync(ordner, { recursive: true, force: true }));
const u = fuerDieDatei(() => ordner);

// A new version: three of the page's files change, each with a mark the page shows, and the service
// worker is versioned again by the build's own script.
function neueVersion() {
  appendFileSync(join(ordner, 'index.html'), '<!-- zwei -->\n');
  appendFileSync(join(ordner, 'stil.css'), ':root { --version: zwei; }\n');
  appendFileSync(join(ordner, 'seite.js'), "document.documentElement.dataset.version = 'zwei';\n");
  const dateien = readdirSync(ordner).filter((d) => d !== 'dienst.js');
  dienstSchreiben(ordner, dateien);
}

// Which version each of the three files came from.
const version = (page) =>
  page.auswerten(() => ({
    // The comment after </html> becomes the document's own last child.
    html: [...document.childNodes].some((n) => n.nodeType === Node.COMMENT_NODE && n.data.trim() === 'zwei') ? 2 : 1,
    css: getComputedStyle(document.documentElement).getPropertyValue('--version').trim() === 'zwei' ? 2 : 1,
    js: document.documentElement.dataset.version === 'zwei' ? 2 : 1,
  }));

// Lays a stone and marks it: the model and the page both work.
async function arbeitet(page) {
  await klick(page, 'Stein_3');
  await klick(page, 'Stein_3', { taste: 'rechts' });
  assert.equal((await zustand(page)).inhalt[0][3], '2');
  await zeigtModell(page);
}

// A new start of the page in a tab of the same browser, ready for input.
async function neuerStart(erste, adresse) {
  const page = await erste.neuerTab();
  await page.gehe(adresse);
  await bereit(page);
  return page;
}

describe('offline', () => {
  test('a start with no network works after the first visit, and a new version runs whole at the next start', async () => {
    // The first visit installs the worker; started again, the page is one of its clients.
    const erste = await seiteOeffnen(u);
    await erste.auswerten(() => navigator.serviceWorker.ready);
    await erste.neuLaden();
    await bereit(erste);
    assert.equal(await erste.auswerten(() => navigator.serviceWorker.controller !== null), true);
    await arbeitet(erste);

    // No network: the page's files come from its cache, and the frame still starts and works. The
    // server only sees the browser ask for the worker's script, which it does by itself (and for the
    // test's own script that the server puts into the page).
    u.server.getrennt = true;
    const gesehen = u.server.anfragen.length;
    const offline = await neuerStart(erste, u.adresse);
    await arbeitet(offline);
    const fremd = (a) => a === 'GET /dienst.js' || a.startsWith('GET /.pruefung/');
    assert.deepEqual(u.server.anfragen.slice(gesehen).filter((a) => !fremd(a)), []);
    assert.deepEqual(await offline.fehlerLesen(), []);
    await offline.schliessen();
    u.server.getrennt = false;

    // A new version on the server. The start that finds it still runs the old one whole, while the
    // new one loads beside it.
    neueVersion();
    const findet = await neuerStart(erste, u.adresse);
    assert.deepEqual(await version(findet), { html: 1, css: 1, js: 1 });
    await findet.auswerten(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      await r.update();
      while (!r.waiting) await new Promise((weiter) => setTimeout(weiter, 50));
    });
    await arbeitet(findet);
    await findet.schliessen();

    // Once the old version's pages have closed, the next start runs the new version whole, even with
    // no network, and the old cache is gone.
    const leer = await erste.neuerTab();
    await erste.schliessen();
    u.server.getrennt = true;
    let naechste;
    for (let i = 0; i < 50; ++i) {
      naechste = await neuerStart(leer, u.adresse);
      const v = await version(naechste);
      if (v.html === 2) break;
      // The old worker hands over only once its last page has closed, which takes the browser a moment.
      assert.deepEqual(v, { html: 1, css: 1, js: 1 });
      await naechste.schliessen();
      await warten(100);
    }
    assert.deepEqual(await version(naechste), { html: 2, css: 2, js: 2 });
    await arbeitet(naechste);
    assert.equal((await naechste.auswerten(() => caches.keys())).length, 1);
    u.server.getrennt = false;
  });
});
