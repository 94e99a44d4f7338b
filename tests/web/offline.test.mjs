// SPDX-FileCopyrightText: 2026 Steinrahmen developers <steinrahmen@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// The page with no network: after a first visit, a start with the network off works from the service
// worker's cache; a new version served later runs whole at the next start, never mixed with the old.

import assert from 'node:assert/strict';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { dienstSchreiben, fuerDieDatei, klick, seiteOeffnen, site, zeigtModell, zustand } from './hilfen.mjs';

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
  page.evaluate(() => ({
    // The comment after </html> becomes the document's own last child.
    html: [...document.childNodes].some((n) => n.nodeType === Node.COMMENT_NODE && n.data.trim() === 'zwei') ? 2 : 1,
    css: getComputedStyle(document.documentElement).getPropertyValue('--version').trim() === 'zwei' ? 2 : 1,
    js: document.documentElement.dataset.version === 'zwei' ? 2 : 1,
  }));

// Lays a stone and marks it: the model and the page both work.
async function arbeitet(page) {
  await klick(page, 'Stein_3');
  await klick(page, 'Stein_3', { button: 'right' });
  assert.equal((await zustand(page)).inhalt[0][3], '2');
  await zeigtModell(page);
}

describe('offline', () => {
  test('a start with no network works after the first visit, and a new version runs whole at the next start', async () => {
    const erste = await seiteOeffnen(u.browser, u.adresse);
    const context = erste.context();
    await erste.evaluate(() => navigator.serviceWorker.ready);
    await arbeitet(erste);
    await erste.close();

    // No network: the server sees no request, and the frame still starts and works.
    await context.setOffline(true);
    const gesehen = u.server.anfragen.length;
    const offline = await context.newPage();
    offline.fehler = [];
    offline.on('pageerror', (e) => offline.fehler.push(String(e)));
    await offline.goto(u.adresse);
    await offline.waitForSelector('html[data-bereit="1"]');
    await arbeitet(offline);
    assert.deepEqual(u.server.anfragen.slice(gesehen), []);
    assert.deepEqual(offline.fehler, []);
    await offline.close();
    await context.setOffline(false);

    // A new version on the server. The start that finds it still runs the old one whole, while the
    // new one loads beside it.
    neueVersion();
    const findet = await context.newPage();
    await findet.goto(u.adresse);
    await findet.waitForSelector('html[data-bereit="1"]');
    assert.deepEqual(await version(findet), { html: 1, css: 1, js: 1 });
    await findet.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      await r.update();
      while (!r.waiting) await new Promise((weiter) => setTimeout(weiter, 50));
    });
    await arbeitet(findet);
    await findet.close();

    // The next start runs the new version whole, even with no network, and the old cache is gone.
    await context.setOffline(true);
    let naechste;
    for (let i = 0; i < 50; ++i) {
      naechste = await context.newPage();
      await naechste.goto(u.adresse);
      await naechste.waitForSelector('html[data-bereit="1"]');
      const v = await version(naechste);
      if (v.html === 2) break;
      // The old worker hands over only once its last page has closed, which takes the browser a moment.
      assert.deepEqual(v, { html: 1, css: 1, js: 1 });
      await naechste.close();
      await new Promise((weiter) => setTimeout(weiter, 100));
    }
    assert.deepEqual(await version(naechste), { html: 2, css: 2, js: 2 });
    await arbeitet(naechste);
    assert.equal((await naechste.evaluate(() => caches.keys())).length, 1);
    await context.close();
  });
});
